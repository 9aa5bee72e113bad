// Information screens: the memory overview (F9 below DOS 4) and the F1 box.
#pragma once
#include <stdint.h>

void memory_overview();
int16_t is_name_char(uint8_t ch);
void show_info_box();
