// F9 below DOS 4: the memory overview.
#pragma once
#include <stdint.h>

void memory_overview();
int16_t is_name_char(uint8_t ch);
