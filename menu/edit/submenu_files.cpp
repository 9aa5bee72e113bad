// Submenu files: whether one has submenus, and the spread heading of a new one.
#include "menu/edit/item_editor.h"

int16_t menu_has_submenus(const char*) { return 0; }
void spread_letters(char*, int16_t) {}
