// Setting the screen up for the menu program at its start, and handing it back at
// its end (and around every command it runs).
#pragma once
#include <stdint.h>

// Switches to a text mode the menu can use, sets the dialog colours and the idle
// hooks; saved_mode keeps what restore_screen goes back to.
void init_screen();
void restore_screen();
