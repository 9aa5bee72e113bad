/*
 * Exercises the screen helpers against a simulated PC: direct cell writes, boxes, rectangle
 * scrolling, centred printing, attributes, reverse video and cursor shape. UtilsTest is only
 * another name for ScreenTest, so a test begins on a fresh machine with default options. Tests
 * that need another mode or adapter call start_mode, which replaces pc and resets the screen
 * layer, so nothing set before it carries over. Results are mostly read back from the simulated
 * screen, cursor and BIOS data area, which catches a helper that merely agrees with itself.
 * Wherever put_cell is used, direct_init has run first on the same machine and page.
 */
#include <string>

#include "screen/utils.h"
#include "screen_test.h"

using UtilsTest = ScreenTest;

TEST_F(UtilsTest, PutCellWritesAbsoluteCellsWithoutMovingTheCursor) {
    direct_init();
    goto_xy(10, 10);
    put_cell(1, 1, 0x41, 0x1E);
    put_cell(80, 25, 0x42, 0x4F);
    EXPECT_EQ('A', pc->char_at(1, 1));
    EXPECT_EQ(0x1E, pc->attr_at(1, 1));
    EXPECT_EQ('B', pc->char_at(80, 25));
    EXPECT_EQ(0x4F, pc->attr_at(80, 25));
    EXPECT_EQ(10, pc->cursor_x());
    EXPECT_EQ(10, pc->cursor_y());
}

TEST_F(UtilsTest, DirectInitFollowsModeAndPage) {
    EXPECT_EQ(0xB800, direct_init().seg);
    bios_select_page(2);
    FarPtr p = direct_init();
    EXPECT_EQ(0xB800, p.seg);
    EXPECT_EQ(0x2000, p.off);  // two pages of 4096 bytes in 80 x 25
    put_cell(2, 1, 'Q', 0x07);
    EXPECT_EQ('Q', pc->char_at(2, 1));

    start_mode(7, Adapter::mono);
    // The machine is a new one here, so the address has to be fetched again; mode 7 has its text
    // at segment B000.
    EXPECT_EQ(0xB000, direct_init().seg);
    put_cell(3, 2, 'M', 0x07);
    EXPECT_EQ('M', pc->char_at(3, 2));
}

// put_cell and the video layer's own output reach the same active page,
// whatever the adapter, the rows and the page.
TEST_F(UtilsTest, DirectAddressIsTheVideoLayersPage) {
    struct Case {
        int mode;
        Adapter adapter;
        int rows;
        uint8_t page;
    } cases[] = {{3, Adapter::vga, 25, 7},
                 {3, Adapter::vga, 50, 3},
                 {3, Adapter::cga, 25, 3},
                 {7, Adapter::mono, 25, 0}};
    // Compares addresses as segment * 16 + offset, because different pairs can name the same byte:
    // B800:2000 and BA00:0000 are both 0xBA000.
    auto linear = [](FarPtr p) { return p.seg * 16u + p.off; };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "mode " << c.mode << ", " << c.rows << " rows, page " << int(c.page));
        start_mode(c.mode, c.adapter, c.rows);
        bios_select_page(c.page);
        // The page was changed behind the video layer's back through the BIOS, so the layer is
        // reset before its own pointer is compared.
        video_reset();
        EXPECT_EQ(linear(vid_ptr()), linear(direct_init()));
        put_cell(1, 1, 'D', 0x07);
        // put_cell leaves the cursor alone, so it is placed by hand to make V land right beside D.
        goto_xy(2, 1);
        scr_puts("V");
        EXPECT_EQ('D', pc->char_at(1, 1));
        EXPECT_EQ('V', pc->char_at(2, 1));
    }
}

TEST_F(UtilsTest, DrawBoxDrawsTheOutlineOnly) {
    set_attr(0x07);
    clr_window();
    set_attr(0x3B);
    draw_box(2, 2, 6, 5);
    draw_box(8, 2, 9, 3);  // no room for pieces: corners only
    // The first row is read only 7 columns wide and the others 10, hence the shorter first line.
    EXPECT_EQ(
        ".......\n"
        ".+---+.++.\n"
        ".|...|.++.\n"
        ".|...|....\n"
        ".+---+....\n"
        "..........\n",
        text(1, 1, 7, 1) + text(1, 2, 10, 6));
    // The inside keeps the 07 it was cleared with, which shows that the box writes no blanks
    // there.
    EXPECT_EQ("3B 3B 3B 3B 3B\n3B 07 07 07 3B\n", attrs(2, 2, 6, 3));
}

TEST_F(UtilsTest, RectanglesScrollAndClearInTheCurrentAttribute) {
    set_attr(0x07);
    set_window(1, 1, 80, 25);
    scr_puts("aaaa\r\nbbbb\r\ncccc");
    set_attr(0x5A);
    // Only columns 2 and 3 of rows 1 to 3 move: bb and cc go up a row and row 3 gets blanks in 5A.
    // The scroll down then brings them back to rows 2 and 3 and blanks row 1.
    scroll_up(2, 1, 3, 3);
    EXPECT_EQ("abba\nbccb\nc..c\n", text(1, 1, 4, 3));
    EXPECT_EQ("5A 5A\n", attrs(2, 3, 3, 3));
    scroll_down(2, 1, 3, 3);
    EXPECT_EQ("a..a\nbbbb\ncccc\n", text(1, 1, 4, 3));
    // The window is the whole screen, so these window coordinates can be compared directly with
    // the absolute hardware cursor below.
    int x = where_x(), y = where_y();
    clr_rect(1, 2, 4, 2);
    EXPECT_EQ("a..a\n....\ncccc\n", text(1, 1, 4, 3));
    EXPECT_EQ(x, pc->cursor_x());
    EXPECT_EQ(y, pc->cursor_y());
}

TEST_F(UtilsTest, ClrRowBlanksTheWholeScreenRowAndPutsTheCursorBack) {
    set_attr(0x07);
    set_window(1, 1, 80, 25);
    for (int i = 0; i < 3; i++) scr_puts(std::string(80, 'r').c_str());
    // A window narrower than the screen, so that a clear confined to the window would leave r's in
    // row 2.
    set_window(30, 1, 40, 10);
    goto_xy(4, 5);
    clr_row(2, 0x1F);
    EXPECT_EQ(std::string(80, '.') + "\n", text(1, 2, 80, 2));
    EXPECT_EQ(0x1F, pc->attr_at(1, 2));
    EXPECT_EQ(0x1F, pc->attr_at(80, 2));
    EXPECT_EQ('r', pc->char_at(1, 3));
    // Window column 4 with the left edge at 30 is screen column 30 + 4 - 1 = 33.
    EXPECT_EQ(33, pc->cursor_x());
    EXPECT_EQ(5, pc->cursor_y());
}

TEST_F(UtilsTest, CentredPrinting) {
    set_attr(0x07);
    set_window(11, 5, 30, 10);  // 20 columns
    goto_xy(7, 2);
    // The start columns expected here fit half the width less half the length, rounded down, plus
    // one: 10 - 1 + 1 = 10 for three characters, 10 - 2 + 1 = 9 for four, 10 - 15 + 1 = -4 for
    // thirty.
    EXPECT_EQ(3, print_centred("%d%%", 50));
    EXPECT_EQ(".........50%........\n", text(11, 6, 30, 6));  // window columns 10 to 12
    // The result 6 is the four visible characters plus two for the line ending. They cover columns
    // 9 to 12 and so overwrite the 50% left in the same row.
    EXPECT_EQ(6, print_centred_ln("%s", "%d%s"));             // a percent in the text is printed
    EXPECT_EQ("........%d%s........\n", text(11, 6, 30, 6));
    EXPECT_EQ(1, where_x());  // left edge of the next row
    EXPECT_EQ(3, where_y());
    // Wider than the window: a column of 0 or less, which here still lands on
    // the screen, left of the window (window column -4 is screen column 6).
    goto_xy(5, 3);
    std::string wide(30, 'w');
    EXPECT_EQ(30, print_centred("%s", wide.c_str()));
    EXPECT_EQ('w', pc->char_at(6, 7));
    EXPECT_EQ(' ', pc->char_at(5, 7));
    // In a window at the screen's left edge the same column is refused, and
    // the text starts at the cursor.
    set_window(1, 12, 20, 20);
    goto_xy(5, 1);
    EXPECT_EQ(30, print_centred("%s", wide.c_str()));
    EXPECT_EQ('w', pc->char_at(5, 12));
    EXPECT_EQ(' ', pc->char_at(4, 12));
    // Longer than the buffer: cut, never overrun.
    std::string huge(600, 'h');
    EXPECT_EQ(399, print_centred("%s", huge.c_str()));
}

TEST_F(UtilsTest, QueriesAndPage) {
    // 0xAC has the blink bit set, background 2 and foreground C, so dropping blink alone gives
    // 0x2C.
    set_attr(0xAC);
    EXPECT_EQ(0xAC, get_attr());
    EXPECT_EQ(0x0C, get_fg());
    EXPECT_EQ(0x02, get_bg());  // without the blink bit
    EXPECT_EQ(3, get_vid_mode());
    EXPECT_EQ(80, scr_width());
    EXPECT_EQ(25, scr_height());
    set_page(1);
    EXPECT_EQ(1, get_page());
    EXPECT_EQ(1, peek8(0x40, 0x62));
    set_blink(0);
    EXPECT_EQ(0x2C, get_attr());
    set_blink(1);
    EXPECT_EQ(0xAC, get_attr());
}

TEST_F(UtilsTest, ColourSettersFallBackToMonochrome) {
    struct Case {
        int mode;
        Adapter adapter;
        int want;  // attribute after set_attr(0x70), set_fg_auto(4), set_bg_auto(1)
    } cases[] = {
        {3, Adapter::vga, 0x14},
        {2, Adapter::vga, 0x07},
        {7, Adapter::mono, 0x07},
    };
    // In colour 0x70 becomes 0x74 and then 0x14. The monochrome cases, which include mode 2 on a
    // VGA, must end at plain 0x07 instead, and starting from 0x70 shows that the setters really
    // changed it.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        start_mode(c.mode, c.adapter);
        set_attr(0x70);
        set_fg_auto(4);
        set_bg_auto(1);
        EXPECT_EQ(c.want, get_attr());
    }
}

// In colour the two nibbles are swapped, and on the way back only three bits of the background
// become the foreground: E1 gives 16. The monochrome modes use fixed values, 70 for on and 07 for
// off, and keep only bit 7 of the old attribute: 8F gives F0 or 87. So switching off when already
// off still changes 8F there.
TEST_F(UtilsTest, ReverseVideo) {
    struct Case {
        int mode;
        Adapter adapter;
        int attr;
        int on_first, on_second;
        int want_first, want_second;
    } cases[] = {
        {3, Adapter::vga, 0x1E, 1, 0, 0xE1, 0x16},  // the intensity bit is lost on the way back
        {3, Adapter::vga, 0x1E, 1, 1, 0xE1, 0xE1},  // twice on swaps once
        {3, Adapter::vga, 0x1E, 0, 0, 0x1E, 0x1E},  // off when off changes nothing
        {7, Adapter::mono, 0x8F, 0, 0, 0x87, 0x87}, {7, Adapter::mono, 0x0F, 1, 1, 0x70, 0x70},
        {2, Adapter::vga, 0x8F, 1, 0, 0xF0, 0x87},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " attr " << c.attr << " "
                                        << c.on_first << c.on_second);
        start_mode(c.mode, c.adapter);
        set_attr(c.attr);
        set_reverse(c.on_first);
        EXPECT_EQ(c.want_first, get_attr());
        EXPECT_EQ(c.on_first, get_reverse());
        set_reverse(c.on_second);
        EXPECT_EQ(c.want_second, get_attr());
        EXPECT_EQ(c.on_second, get_reverse());
    }
}

TEST_F(UtilsTest, CursorShapes) {
    struct Case {
        int mode;
        Adapter adapter;
        int text_mode;  // set first; 0: none
        int want_start, want_end;
    } cases[] = {
        {3, Adapter::vga, 0, 6, 7},
        {7, Adapter::mono, 0, 11, 12},
        {3, Adapter::ega, 0x103, 6, 0},  // 43 rows
        {3, Adapter::vga, 0x103, 6, 7},  // 50 rows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " set " << c.text_mode);
        start_mode(c.mode, c.adapter);
        if (c.text_mode) set_text_mode(c.text_mode);
        EXPECT_EQ(1, cursor_shown());
        cursor_off();
        EXPECT_EQ(0, cursor_shown());
        // The BIOS cursor word holds the start line in its high byte, where bit 5 hides the
        // cursor. The old shape is gone from this word, so cursor_on has to find the right one for
        // the current mode and font again.
        EXPECT_EQ(0x2000, peek16(0x40, 0x60));
        cursor_on();
        EXPECT_EQ(1, cursor_shown());
        // Start and end lines make up one word, for example 6 and 7 give 0x0607, 11 and 12 give
        // 0x0B0C.
        EXPECT_EQ(c.want_start << 8 | c.want_end, peek16(0x40, 0x60));
    }
}
