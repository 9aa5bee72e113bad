// Host files as the tests read and write them beside the simulated PC.
#pragma once
#include <string>

// The whole file; empty when it cannot be read.
std::string read_host_file(const std::string& path);
// Writes the file; read_only leaves it without write permission (the DOS
// read-only attribute on the simulated PC).
void write_host_file(const std::string& path, const std::string& bytes, bool read_only = false);
// The modification time in seconds since 1970; -1 when the file is missing.
long host_mtime(const std::string& path);
bool set_host_mtime(const std::string& path, long seconds);  // false when it cannot be set
// The entry of folder that stands for a DOS name, matched without regard to
// case as the simulated DOS does; folder/name when there is none.
std::string dos_path(const std::string& folder, const std::string& name);
