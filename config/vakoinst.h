// The configuration program's entry; returns the exit code.
#pragma once
#include <stdint.h>

namespace vakoinst {

int vakoinst_main();
// The configuration program's state, the screen library's and the run-time's
// back to a fresh start: the one reset a caller needs.
void vakoinst_reset();
void setup_screen();
void run_configuration();
int16_t config_dialog();

}  // namespace vakoinst
