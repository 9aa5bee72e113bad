// F2, F3 and F4: the item editor, deletion and the heading.
#pragma once
#include <stdint.h>

void edit_item();
void delete_item();
void edit_heading();
int16_t menu_has_submenus(const char* file_name);
void spread_letters(char* text, int16_t width);
