// Handing work to the launcher or the command interpreter.
#pragma once

void run_item();
void shell_exit();
void memory_report();
void run_here(const char* command_text);
