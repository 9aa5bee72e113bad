// Clicks on the menu screen, turned into the keys that do the same, so that the
// key table stays the one place where the menu acts.
#include "menu/main/menu_clicks.h"

#include "menu/core/launcher.h"
#include "menu/core/menu_layout.h"
#include "menu/core/menu_state.h"
#include "screen/keyboard.h"
#include "screen/pointer.h"

namespace {

// The key help of rows 23 and 24: each label fills the cells between the
// separators in columns 17, 33, 48 and 64 (the fourth of row 24 is empty).
const int16_t help_left[5] = {2, 18, 34, 49, 65};
const int16_t help_right[5] = {16, 32, 47, 63, 79};
const int16_t help_keys[2][5] = {
    {KEY_F1, KEY_F3, KEY_F5, KEY_F9, KEY_F10},
    {KEY_F2, KEY_F4, KEY_F6, 0, KEY_ALT_X},
};

// The item whose row inside its column holds the cell, or -1.
int16_t item_at(int16_t x, int16_t y) {
    if (y < FIRST_ITEM_ROW || y > LAST_ITEM_ROW || (y - FIRST_ITEM_ROW) % ITEM_ROW_STEP != 0)
        return -1;
    int16_t row = (int16_t)((y - FIRST_ITEM_ROW) / ITEM_ROW_STEP);
    if (x >= 2 && x <= 40) return row;
    if (x >= 42 && x <= 79) return (int16_t)(row + ITEMS_PER_COLUMN);
    return -1;
}

// The arrow keys that take the bar from one item to another: across to the
// other column on the same row, then up or down in it.
int16_t moves(int16_t from, int16_t to, int16_t* keys) {
    int16_t n = 0;
    if (item_column(from) < item_column(to)) keys[n++] = KEY_RIGHT;
    if (item_column(from) > item_column(to)) keys[n++] = KEY_LEFT;
    int16_t step = (int16_t)(to % ITEMS_PER_COLUMN - from % ITEMS_PER_COLUMN);
    for (; step > 0; step--) keys[n++] = KEY_DOWN;
    for (; step < 0; step++) keys[n++] = KEY_UP;
    return n;
}

}  // namespace

int16_t menu_click_keys(const Click* click, int16_t* keys) {
    if (click->button == 1) {
        keys[0] = KEY_ESC;
        return 1;
    }
    int16_t item = item_at(click->x, click->y);
    if (item >= 0) {
        if (item != comm.current_item) return moves(comm.current_item, item, keys);
        keys[0] = KEY_ENTER;
        return 1;
    }
    if (click->y == 23 || click->y == 24) {
        for (int16_t i = 0; i < 5; i++) {
            if (click->x < help_left[i] || click->x > help_right[i]) continue;
            keys[0] = help_keys[click->y - 23][i];
            return keys[0] ? 1 : 0;
        }
    }
    return 0;
}
