// Input fields: a one-line text field and a yes/no field, edited in place at
// the cursor; each returns the key that ended it (Tab as Down, Shift+Tab as Up
// where that translation is on).
#pragma once
#include <stdint.h>

// text has room for width characters and the NUL; unchanged after ESC.
int16_t edit_line(char* text, int16_t width, int16_t first_attr, int16_t edit_attr);
// flag: 0 no, other yes; changed only by J or N.
int16_t edit_yes_no(int16_t* flag, int16_t first_attr, int16_t edit_attr);
// The menu program translates Shift+Tab into Up (on, the default); the
// configuration program ignores Shift+Tab (off).
void set_shift_tab_as_up(int16_t on);

void fields_reset();
