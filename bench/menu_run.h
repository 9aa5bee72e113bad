// The menu program run on a simulated PC as vako starts it: the PC's calls
// installed, the launcher's block as the launcher leaves it for a fresh start,
// the program's state reset.
#pragma once
#include "pc/sim/sim.h"

// Runs program (vakomain_main or a wrapper around it) on pc; key_wait is
// called each time the program waits for a key. The program's exit status.
int run_menu_program(SimPc* pc, void (*key_wait)(bool), int (*program)());
