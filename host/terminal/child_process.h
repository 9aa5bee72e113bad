// Running a host program with the terminal handed to it, the way a command
// interpreter runs one: in a given folder, with the signals as a fresh
// process has them, while this process ignores Ctrl-C and Ctrl-\ until it
// ends. A child that is stopped (Ctrl-Z) is continued: nothing here could
// give the user a way to continue it later.
#pragma once
#include <string>
#include <vector>

// argv[0] is the program's path. env_add holds "NAME=value" entries put into
// the child's environment. Returns false, and why, when the program could not
// be started (the folder or the program missing, or not allowed); otherwise
// true and *status: the exit code, or 128 + the signal that ended it.
bool run_child(const std::vector<std::string>& argv, const std::string& dir,
               const std::vector<std::string>& env_add, int* status, std::string* error);
