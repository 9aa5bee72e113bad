// Where vako runs what a menu hands it. The Linux counterpart of the
// directory where the user typed VAKO is the folder vako was started in:
// an item without a directory and the shell of F10 run there, never in the
// folder of the menu files.
#pragma once
#include <string>

// The working folder at start; the home folder, else /, when it is gone.
std::string start_folder();
// $HOME, else the user's home folder from the password database.
std::string home_folder();

// The host folder for an item's directory field as the launcher block holds
// it (UTF-8, without its drive): "~" alone or before "\" or "/" stands for
// home; the rest is taken from there as from a drive's root (names found
// without regard to case, ".." never above home). False for any other
// directory, which the drive map then resolves; empty when there is no home.
bool home_relative(const std::string& directory, const std::string& home, std::string* host);
