// The colours of the menu program: from the menu image, and the F5 dialog.
#pragma once
#include <stdint.h>

void apply_menu_colours();
// new_menu_colours = the colours of the menu image.
void keep_menu_colours();
void choose_colours();
// dialog_fill_attr with foreground 6 in mode 3, else dialog_fill_attr.
int16_t label_attr();
