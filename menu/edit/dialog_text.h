// Writing the labels, brackets and values of the editing dialogs.
#pragma once
#include <stdint.h>

// text at window column x, row y, in attr (left as the current attribute).
void put_at(int16_t x, int16_t y, int16_t attr, const char* text);
// "Ja " or "Nei", as the yes/no field shows the flag.
const char* yes_no_text(int16_t flag);
// The question of a verification window, centred on the cursor's row, and
// its answer, which starts as no: 1 when it is left with yes (not by ESC).
int16_t ask_yes_no(const char* question);
