// DOS file names on the host folder of drive C:.
#pragma once
#include <string>

#include "pc/sim/sim_state.h"

// A DOS name as DOS files it: upper case (a to z), the name cut to 8 and the
// extension to 3 characters. False for a drive, a directory part, "." or
// "..", wildcards and characters DOS does not take in names.
bool sim_dos_name(const std::string& name, std::string* upper);
// What a host entry is to DOS: a file, a folder (a subdirectory), or anything
// else the host keeps (a FIFO, a socket, a device node), which DOS can neither
// open nor replace. A symbolic link is what it points to.
enum class HostKind { file, folder, other };
// The host entry that stands for the DOS name in the folder, and true, or
// false when there is none. *path is where the name lives on the host either
// way: the entry found, or where a new file of that name goes. Among entries
// that differ only in case, the upper-case spelling stands for the name, else
// the first in byte order; once found, the name keeps meaning that entry for
// the PC's life. The lookup costs the same however many files the folder has
// (outside the first lookup of a long name in a changed folder).
bool sim_find_host_file(SimPc& pc, const std::string& upper, std::string* path, HostKind* kind);
// The host path a new file of that DOS name gets: the upper-case name.
std::string sim_new_host_path(const SimPc& pc, const std::string& upper);
