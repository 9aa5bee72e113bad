// The configuration program's entry; returns the exit code.
#pragma once
#include <stdint.h>

namespace vakoinst {

int vakoinst_main();
void vakoinst_reset();
void setup_screen();
void run_configuration();
int16_t config_dialog();

}  // namespace vakoinst
