// The menu screen's keys, submenus and the way back to the main menu.
#include <cstring>

#include "tests/menu/menu_run.h"

using MenuScreenTest = MenuRun;

// Items A to M in use, N free.
static MenuFile full_menu() {
    // Thirteen texts for fourteen items leave N free. Each has the command x, so a key that
    // wrongly ran an item would show in tail_length.
    MenuFile m = empty_menu();
    const char* texts[13] = {"Alfa",  "Bravo", "Charlie", "Delta", "Echo", "Foxtrot", "Golf",
                             "Hotel", "India", "Juliett", "Kilo",  "Lima", "Mike"};
    for (int i = 0; i < 13; i++) set_item(&m, i, texts[i], "", "x");
    return m;
}

TEST_F(MenuScreenTest, KeyTable) {
    // Items 0 to 6 stand in the left column and 7 to 13 in the right, so Right adds 7 and does
    // nothing in the right column, and the bar stops at 0 and 13. A start outside the items counts
    // as 0: from 20, Down gives 1.
    struct Case {
        int16_t start;
        const char* keys;  // script lines before Alt+X
        int16_t end;
    } cases[] = {
        {13, "key Down", 13},
        {0, "key Up", 0},
        {9, "key Right", 9},
        {2, "key Left", 2},
        {6, "key Down", 7},
        {7, "key Up", 6},
        {2, "key Right", 9},
        {9, "key Left", 2},
        {5, "key Tab", 6},
        {5, "key ShiftTab", 4},
        {9, "key PgUp", 7},
        {1, "key PgDn", 6},
        {3, "key PgUp", 0},
        {10, "key PgDn", 13},
        {6, "key Home", 0},
        {2, "key End", 13},
        {20, "key Down", 1},
        {-3, "key Up", 0},
        {4, "key F7\nkey F8\ntype o", 4},
        {0, "type n", 13},  // a free item: the bar moves, nothing runs
        {0, "type N", 13},
        {13, "key Enter", 13},
        {4, "key Esc", 4},
    };
    MenuFile m = full_menu();
    put_menu("VAKO0000.VKO", m);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.keys) + " from " + std::to_string(c.start));
        block = launcher_block();
        block.current_item = c.start;
        ASSERT_EQ(run(std::string(c.keys) + "\nkey AltX\n"), 0);
        EXPECT_EQ(+block_out.current_item, c.end);
        EXPECT_EQ(block_out.tail_length, 0);
    }
}

TEST_F(MenuScreenTest, BarIsDrawnAndMovedInTheItemColours) {
    put_menu("VAKO0000.VKO", full_menu());
    // Right takes the bar from item 0 to item 7, which stand side by side, so both ends of the
    // move are on row 8.
    ASSERT_EQ(run("snap a\nkey Right\nsnap h\nkey AltX\n"), 0);
    const SimSnap& a = snap("a");
    // Alfa and 26 blanks fill the 30 cells of the bar, columns 8 to 37; the last blank is column
    // 38, outside it.
    EXPECT_EQ(row(a, 8).substr(7, 31), "Alfa" + std::string(26, ' ') + " ");
    EXPECT_EQ(attr(a, 8, 8), 0x0F);
    EXPECT_EQ(attr(a, 37, 8), 0x0F);
    EXPECT_EQ(attr(a, 38, 8), 0x5F);
    const SimSnap& h = snap("h");
    EXPECT_EQ(attr(h, 8, 8), 0x5F);
    EXPECT_EQ(attr(h, 37, 8), 0x5F);
    EXPECT_EQ(attr(h, 48, 8), 0x0F);
    EXPECT_EQ(attr(h, 77, 8), 0x0F);
}

TEST_F(MenuScreenTest, BlackItemBackgroundHighlightsInGrey) {
    MenuFile m = full_menu();
    // With the default colours the bar is black, which would not show on a black background; here
    // it must be 0x70, black on grey.
    m.item_colour = 0x0E;
    put_menu("VAKO0000.VKO", m);
    ASSERT_EQ(run("snap a\nkey AltX\n"), 0);
    EXPECT_EQ(attr(snap("a"), 8, 8), 0x70);
}

TEST_F(MenuScreenTest, SubmenusAndTheWayBack) {
    MenuFile m = empty_menu();
    set_submenu(&m, 3, "Spill og moro", "VAKO0001.VKO");
    set_submenu(&m, 4, cp865("bl\u00e5b\u00e6r").c_str(), "VAKO0002.VKO");
    put_menu("VAKO0000.VKO", m);
    // D opens a missing submenu, which is built from the item's text; inside
    // it, its own item B leads one level further; Esc goes straight home.
    MenuFile sub = empty_menu();
    std::strcpy(sub.heading, "");
    set_submenu(&sub, 1, "Dypere", "VAKO0003.VKO");
    // Down first moves the bar off A, so item 0 at the end comes from Esc. E is opened only to
    // have VAKO0002.VKO built.
    ASSERT_EQ(run("key Down\ntype d\nsnap d\nkey Esc\nsnap home\ntype e\nkey Esc\nkey AltX\n"), 0);
    const SimSnap& d = snap("d");
    EXPECT_EQ(row(d, 5).substr(33, 15), " SPILL OG MORO ");
    MenuFile built;
    ASSERT_EQ(file("VAKO0001.VKO").size(), sizeof built);
    std::memcpy(&built, file("VAKO0001.VKO").data(), sizeof built);
    EXPECT_STREQ(built.heading, "SPILL OG MORO");
    std::memcpy(&built, file("VAKO0002.VKO").data(), sizeof built);
    // The upper-casing must know the letters å and æ of code page 865, not just a to z.
    EXPECT_EQ(std::string(built.heading), cp865("BL\u00e5B\u00e6R"));
    EXPECT_EQ(row(snap("home"), 5).substr(31, 19), " H O V E D M E N Y ");
    EXPECT_STREQ(block_out.menu_file, "VAKO0000.VKO");
    EXPECT_EQ(+block_out.current_item, 0);

    // Three levels down, Esc brings the main menu with the bar on A.
    put_menu("VAKO0001.VKO", sub);
    MenuFile deeper = empty_menu();
    set_submenu(&deeper, 5, "Bunn", "VAKO0004.VKO");
    put_menu("VAKO0003.VKO", deeper);
    block = launcher_block();
    // The path is D to VAKO0001, B to VAKO0003 and F to VAKO0004, and the last is built on the way
    // since it does not exist yet.
    ASSERT_EQ(run("type d\ntype b\ntype f\nkey Esc\nkey AltX\n"), 0);
    EXPECT_TRUE(exists("VAKO0004.VKO"));
    EXPECT_STREQ(block_out.menu_file, "VAKO0000.VKO");
    EXPECT_EQ(+block_out.current_item, 0);
}

TEST_F(MenuScreenTest, SameMenuAndItemComeBackAfterACommand) {
    MenuFile sub = empty_menu();
    std::strcpy(sub.heading, "UNDER");
    set_item(&sub, 9, "Kalkulator", "C:\\", "calc");
    put_menu("VAKO0005.VKO", sub);
    // The block, not the main menu's name, decides where the program starts.
    std::strcpy(block.menu_file, "VAKO0005.VKO");
    ASSERT_EQ(run("type j\n"), 0);
    block = block_out;  // the launcher starts the menu again with the block it got
    ASSERT_EQ(run("snap back\nkey AltX\n"), 0);
    const SimSnap& back = snap("back");
    EXPECT_EQ(row(back, 5).substr(37, 7), " UNDER ");
    // J is item 9, the third in the right column: rows go by two from 8, so it stands in row 12.
    EXPECT_EQ(row(back, 12).substr(47, 10), "Kalkulator");
    EXPECT_EQ(attr(back, 48, 12), 0x0F);
}
