// The DOS shell of F10 on Linux: the user's $SHELL, interactive, where EXIT
// (as DOS users type it) ends it just as exit does.
#pragma once
#include <string>

// Runs the shell in dir and waits. False and why when it cannot be started.
bool run_user_shell(const std::string& dir, std::string* error);
