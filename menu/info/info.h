// Information screens: the memory overview (F9 below DOS 4) and the F1 box.
#pragma once
#include <stdint.h>

void memory_overview();
int16_t is_name_char(uint8_t ch);
void show_info_box();

// The information screens' static state back to a fresh program start.
void menu_info_reset();
