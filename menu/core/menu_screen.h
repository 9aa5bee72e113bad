// The menu screen: drawing, the key loop, and the menu program's error box.
#pragma once
#include <stdint.h>

void draw_menu_screen();
void menu_loop();
void show_error_box(const char* message);

// The keys a click on the menu screen stands for (a ClickMap of screen/keyboard.h).
struct Click;
int16_t menu_click_keys(const Click* click, int16_t* keys);

// The text of item index at the cursor in the current attribute; padded: as
// the bar, 30 columns. The text is read only to the end of its field.
void write_item_text(int16_t index, bool padded);
