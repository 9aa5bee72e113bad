// Video set-up and colours of the menu program.
#pragma once
#include <stdint.h>

extern int16_t frame_attr, item_attr, heading_attr, topline_attr, highlight_attr;
extern int16_t dialog_frame_attr, dialog_fill_attr, info_frame_attr, info_fill_attr;
extern int16_t error_frame_attr, error_fill_attr, input_attr;
// frame, items, heading, top and bottom text: the colours a new menu gets.
extern uint16_t new_menu_colours[4];
extern int16_t saved_mode;

void init_screen();
void apply_menu_colours();
// new_menu_colours = the colours of the menu image.
void keep_menu_colours();
void choose_colours();
// dialog_fill_attr with foreground 6 in mode 3, else dialog_fill_attr.
int16_t label_attr();
void colours_reset();
