// Running a command through the command interpreter, and ending the program.
#pragma once
#include <stdint.h>

int16_t rt_system(const char* command);
[[noreturn]] void rt_exit(uint8_t code);
// Every run-time module back to a fresh program start.
void rt_reset();
