// The menu layout: every item fits the menu screen's frame, and every item is
// drawn, highlighted, clicked and chosen by its letter where the layout puts
// it. The cases walk all MENU_ITEMS, so after a change of the count or the
// columns these tests say whether the screen, the keys and the mouse followed.
#include <set>
#include <string>
#include <utility>

#include "menu/core/menu_layout.h"
#include "tests/menu/menu_run.h"

namespace {

using MenuLayoutTest = MenuRun;

// The frame of the menu screen: the item area lies between the lines of rows 6
// and 22, the left column from column 2 to the divider in 41, the right one
// from 42 to the frame in 80.
TEST(MenuLayout, EveryItemHasCellsOfItsOwnInsideItsColumn) {
    std::set<std::pair<int, int>> taken;
    for (int16_t i = 0; i < MENU_ITEMS; i++) {
        SCOPED_TRACE(std::string("item ") + item_letter(i));
        int column = item_column(i), y = item_row(i);
        ASSERT_LT(column, 2) << "the screen has two columns";
        int left = column == 0 ? 2 : 42, right = column == 0 ? 40 : 79;
        EXPECT_GT(y, 6);
        EXPECT_LT(y, 22);
        EXPECT_GE(item_x(i, ITEM_LETTER_X), left);
        EXPECT_LT(item_x(i, ITEM_LETTER_X), item_x(i, ITEM_DASH_X));
        EXPECT_LT(item_x(i, ITEM_DASH_X), item_x(i, ITEM_TEXT_X));
        // The bar covers as many cells as the longest text has characters.
        EXPECT_LE(item_x(i, ITEM_TEXT_X) + int(sizeof(MenuItem::text)) - 2, right);
        EXPECT_TRUE(taken.insert({column, y}).second) << "two items on one row";
    }
}

TEST(MenuLayout, ItemNumbersAndLettersEndWithTheLastItem) {
    const struct {
        int16_t item;
        bool valid;
    } numbers[] = {{-1, false}, {0, true}, {MENU_ITEMS - 1, true}, {MENU_ITEMS, false}};
    for (const auto& c : numbers) EXPECT_EQ(is_item(c.item), c.valid) << c.item;

    const struct {
        int key;
        int16_t item;  // -1: no item
    } letters[] = {
        {'A', 0},
        {'a', 0},
        {'A' + MENU_ITEMS - 1, MENU_ITEMS - 1},
        {'a' + MENU_ITEMS - 1, MENU_ITEMS - 1},
        {'A' + MENU_ITEMS, -1},
        {'a' + MENU_ITEMS, -1},
        {'@', -1},
        {'`', -1},
        {0x5000, -1},  // Down
        {-32768, -1},
    };
    for (const auto& c : letters) {
        int16_t item = item_of_letter(int16_t(c.key));
        if (c.item < 0) EXPECT_FALSE(is_item(item)) << c.key;
        else EXPECT_EQ(item, c.item) << c.key;
    }
}

// Every item in use, each with its own text.
MenuFile full_menu() {
    MenuFile m = empty_menu();
    for (int16_t i = 0; i < MENU_ITEMS; i++)
        set_item(&m, i, (std::string("Punkt ") + item_letter(i)).c_str(), "", "x");
    return m;
}

// The colours of empty_menu: items 5Fh, the bar 0Fh.
const uint8_t ITEM_COLOUR = 0x5F, BAR_COLOUR = 0x0F;

TEST_F(MenuLayoutTest, EveryItemIsDrawnClickedAndChosenWhereTheLayoutPutsIt) {
    put_menu("VAKO0000.VKO", full_menu());
    for (int16_t i = 0; i < MENU_ITEMS; i++) {
        SCOPED_TRACE(std::string("item ") + item_letter(i));
        int y = item_row(i), text_x = item_x(i, ITEM_TEXT_X);
        int16_t start = int16_t((i + 1) % MENU_ITEMS);

        // A click on the text from another item moves the bar there.
        block = launcher_block();
        block.current_item = start;
        ASSERT_EQ(run("click " + std::to_string(text_x) + " " + std::to_string(y) +
                      "\nsnap moved\nkey AltX\n"),
                  0);
        EXPECT_EQ(+block_out.current_item, i);
        EXPECT_EQ(block_out.tail_length, 0);
        const SimSnap& s = snap("moved");
        EXPECT_EQ(row(s, y)[size_t(item_x(i, ITEM_LETTER_X) - 1)], item_letter(i));
        EXPECT_EQ(row(s, y)[size_t(item_x(i, ITEM_DASH_X) - 1)], '-');
        EXPECT_EQ(row(s, y).substr(size_t(text_x - 1), 7), std::string("Punkt ") + item_letter(i));
        EXPECT_EQ(attr(s, item_x(i, ITEM_LETTER_X), y), ITEM_COLOUR);
        EXPECT_EQ(attr(s, text_x, y), BAR_COLOUR);
        EXPECT_EQ(attr(s, text_x + int(sizeof(MenuItem::text)) - 2, y), BAR_COLOUR);
        // The item the bar left is drawn plain again.
        EXPECT_EQ(attr(s, item_x(start, ITEM_TEXT_X), item_row(start)), ITEM_COLOUR);

        // Its letter, in lower case, runs it.
        block = launcher_block();
        block.current_item = start;
        ASSERT_EQ(run(std::string("type ") + char(item_letter(i) - 'A' + 'a') + "\n"), 0);
        EXPECT_EQ(+block_out.current_item, i);
        EXPECT_NE(block_out.tail_length, 0);
    }
}

}  // namespace
