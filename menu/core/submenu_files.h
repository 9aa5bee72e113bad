// Submenu files: whether one has submenus of its own, the spread heading of a
// new one, and the only way this program removes one.
#pragma once
#include <stdint.h>

int16_t menu_has_submenus(const char* file_name);
void spread_letters(char* text, int16_t width);

// A bare "VAKO%04d.VKO" in either case, the main menu's too (13-byte field,
// read bounded): the menus' own form of name.
bool is_menu_file_name(const char* name);
// 1 for a bare "VAKO%04d.VKO" in either case, other than the main menu (13-byte field, read
// bounded): the only names a submenu file may be deleted by.
int16_t is_submenu_file_name(const char* name);
// Deletes the submenu file of that name when it passes is_submenu_file_name;
// any other name, or a failure, deletes nothing and says nothing.
void delete_submenu_file(const char* name);
