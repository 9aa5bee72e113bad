// The menu screen: drawing it, and the menu program's error box.
#pragma once
#include <stdint.h>

void draw_menu_screen();
void show_error_box(const char* message);
// The error box telling where a damaged file's bytes were kept (see
// safe_save_over_damaged): format has one %s, the kept file's name.
void show_kept_box(const char* format, const char* kept);

// The text of item index at the cursor in the current attribute; padded: as
// the bar, 30 columns. The text is read only to the end of its field.
void write_item_text(int16_t index, bool padded);
