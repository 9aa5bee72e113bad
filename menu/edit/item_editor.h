// F2, F3 and F4: the item editor, deletion and the heading.
#pragma once
#include <stdint.h>

void edit_item();
void delete_item();
void edit_heading();
int16_t menu_has_submenus(const char* file_name);
void spread_letters(char* text, int16_t width);

// 1 for a bare "VAKO%04d.VKO" in either case, other than the main menu (13-byte field, read
// bounded): the only names a submenu file may be deleted by.
int16_t is_submenu_file_name(const char* name);
// Deletes the submenu file of that name when it passes is_submenu_file_name;
// any other name, or a failure, deletes nothing and says nothing.
void delete_submenu_file(const char* name);
