// The menu screen: drawing, the key loop, and the menu program's error box.
#pragma once
#include <stdint.h>

extern int16_t screen_drawn;

void draw_menu_screen();
void menu_loop();
void show_error_box(const char* message);
