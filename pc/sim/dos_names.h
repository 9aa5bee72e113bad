// DOS file names on the host folder of drive C:.
#pragma once
#include <string>

#include "pc/sim/sim_state.h"

// A DOS name as DOS files it: upper case (a to z), the name cut to 8 and the
// extension to 3 characters. False for a drive, a directory part, "." or
// "..", wildcards and characters DOS does not take in names.
bool sim_dos_name(const std::string& name, std::string* upper);
// The host file that stands for the DOS name in the folder (names compared
// without regard to case); false when there is none.
bool sim_find_host_file(const SimPc& pc, const std::string& upper, std::string* path);
// The host path a new file of that DOS name gets: the upper-case name.
std::string sim_new_host_path(const SimPc& pc, const std::string& upper);
