// Where the items of a menu stand: lettered from A, in columns of equal length
// under the heading, one on every second row. The one place for these facts.
// The menu file holds exactly MENU_ITEMS records, so a change of the count is
// a new file layout (menu_file.h's asserts stop the build until it is one);
// tests/menu/menu_layout_test.cpp walks every item through the screen, the
// keys and the mouse and tells whether the rest followed.
#pragma once
#include <stdint.h>

enum : int16_t {
    MENU_ITEMS = 14,  // A to N
    MENU_COLUMNS = 2,
    ITEMS_PER_COLUMN = MENU_ITEMS / MENU_COLUMNS,
    FIRST_ITEM_ROW = 8,
    ITEM_ROW_STEP = 2,
    LAST_ITEM_ROW = FIRST_ITEM_ROW + ITEM_ROW_STEP * (ITEMS_PER_COLUMN - 1),
    // The right column is the left one moved this many cells right.
    COLUMN_WIDTH = 40,
    // Cells of an item in the left column: its letter, a dash, its text.
    ITEM_LETTER_X = 3,
    ITEM_DASH_X = 5,
    ITEM_TEXT_X = 8,
};
static_assert(MENU_ITEMS == MENU_COLUMNS * ITEMS_PER_COLUMN, "every column full");
// The frame of the menu screen has one divider, in column 41.
static_assert(MENU_COLUMNS == 2, "item_column and the frame know two columns");

// An item number from the launcher's block or a caller: 0 .. MENU_ITEMS - 1.
inline bool is_item(int16_t item) { return item >= 0 && item < MENU_ITEMS; }
// 0 for the left column, 1 for the right.
inline int16_t item_column(int16_t item) { return item < ITEMS_PER_COLUMN ? 0 : 1; }
inline int16_t item_row(int16_t item) {
    return (int16_t)(FIRST_ITEM_ROW + ITEM_ROW_STEP * (item % ITEMS_PER_COLUMN));
}
// The screen column of a cell of the item, given that cell's left-column x.
inline int16_t item_x(int16_t item, int16_t left_x) {
    return item_column(item) == 0 ? left_x : (int16_t)(left_x + COLUMN_WIDTH);
}
inline char item_letter(int16_t item) { return (char)('A' + item); }
// The item a typed letter stands for, in either case; for any other key a
// number that is_item refuses.
inline int16_t item_of_letter(int16_t key) {
    if (key >= 'a' && key < 'a' + MENU_ITEMS) key = (int16_t)(key - 'a' + 'A');
    return (int16_t)(key - 'A');
}
