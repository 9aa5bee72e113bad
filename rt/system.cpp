/*
 * Passes commands and exit codes to DOS; reset restarts random numbers.
 */
#include "rt/system.h"

#include "pc/pc.h"
#include "rt/random.h"

int16_t rt_system(const char* command) { return dos_run_command(command); }

void rt_exit(uint8_t code) { dos_exit(code); }

void rt_reset() { rt_random_reset(); }
