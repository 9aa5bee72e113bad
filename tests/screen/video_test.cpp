#include <string>

#include "rt/heap.h"
#include "screen/utils.h"
#include "screen_test.h"

using VideoTest = ScreenTest;

TEST_F(VideoTest, FirstCallTakesWholeScreenAttributeAndCursorFromTheScreen) {
    // Put something under a cursor before the layer has run at all.
    bios_set_cursor_pos(0, 4, 9);  // row 5, column 10
    pc->mem[0xB8000 + (4 * 80 + 9) * 2 + 1] = 0x4E;
    EXPECT_EQ(10, where_x());  // even this query initialises
    EXPECT_EQ(5, where_y());
    ScreenInfo i = info();
    EXPECT_EQ(1, i.win_left);
    EXPECT_EQ(1, i.win_top);
    EXPECT_EQ(80, i.win_right);
    EXPECT_EQ(25, i.win_bottom);
    EXPECT_EQ(0x4E, i.attr);
    EXPECT_EQ(0x4E, i.initial_attr);
    EXPECT_EQ(3, i.video_mode);
    EXPECT_EQ(25, i.rows);
    EXPECT_EQ(80, i.cols);
}

TEST_F(VideoTest, WritingTheBottomRightCellWrapsAndScrollsAtOnce) {
    set_attr(0x1F);
    set_window(5, 3, 8, 4);  // four columns, two rows
    scr_puts("abcdefgh");
    // The last cell written scrolled the window: "efgh" moved up, a blank
    // line in the current attribute below it, the cursor at its left.
    EXPECT_EQ("......\n.efgh.\n......\n......\n", text(4, 2, 9, 5));
    EXPECT_EQ("1F 1F 1F 1F\n", attrs(5, 4, 8, 4));
    EXPECT_EQ(1, where_x());
    EXPECT_EQ(2, where_y());
    EXPECT_EQ(5, pc->cursor_x());  // the hardware cursor follows
    EXPECT_EQ(4, pc->cursor_y());
}

TEST_F(VideoTest, ControlCharacters) {
    set_window(11, 6, 20, 10);
    scr_puts("ab\ncd");  // LF keeps the column
    EXPECT_EQ("ab........\n..cd......\n", text(11, 6, 20, 7));
    scr_puts("\r\nx");  // CR LF starts at the left
    EXPECT_EQ("x", text(11, 8, 11, 8).substr(0, 1));
    goto_xy(1, 5);
    scr_puts("\b\bq");  // backspace at the left edge does nothing and erases nothing
    EXPECT_EQ('q', pc->char_at(11, 10));
    scr_puts("\b");
    EXPECT_EQ('q', pc->char_at(11, 10));
    EXPECT_EQ(1, where_x());
    long bells = pc->bells;
    scr_puts("\a");
    EXPECT_EQ(bells + 1, pc->bells);
    EXPECT_EQ(1, where_x());
    scr_puts("\t");  // no tab expansion: stored as it is
    scr_putc(0);     // a NUL through scr_putc is a glyph too
    EXPECT_EQ(0x09, pc->char_at(11, 10));
    EXPECT_EQ(0x00, pc->char_at(12, 10));
    EXPECT_EQ(3, where_x());
}

TEST_F(VideoTest, LineFeedOnTheBottomLineScrollsOnlyTheWindow) {
    fill_pattern();
    std::string outside = text(1, 1, 80, 25);
    set_attr(0x07);
    set_window(3, 3, 6, 4);
    goto_xy(2, 2);
    scr_puts("\n");
    EXPECT_EQ(2, where_x());
    EXPECT_EQ(2, where_y());
    std::string now = text(1, 1, 80, 25);
    // Row 3 of the window now holds what row 4 held; row 4 is blank.
    EXPECT_EQ(outside.substr(3 * 81 + 2, 4), now.substr(2 * 81 + 2, 4));
    EXPECT_EQ("....", now.substr(3 * 81 + 2, 4));
    EXPECT_EQ(outside.substr(0, 2 * 81), now.substr(0, 2 * 81));
    EXPECT_EQ(outside.substr(4 * 81), now.substr(4 * 81));
}

TEST_F(VideoTest, GotoXyAcceptsWhatLiesLeftOfTheWindowButNotBeyondIt) {
    struct Case {
        int left, top;       // window, absolute; right and bottom at 20, 10
        int x, y;            // goto_xy
        int want_x, want_y;  // absolute cursor afterwards; 0: stays in window cell (2, 2)
    } cases[] = {
        {1, 1, 0, 1, 0, 0},     // column 0 off the screen: ignored
        {5, 1, 0, 1, 4, 1},     // left of the window, still on the screen
        {5, 3, 3, 0, 7, 2},     // above the window likewise
        {5, 3, 16, 8, 20, 10},  // the bottom-right cell
        {5, 3, 17, 1, 0, 0},    // beyond the right edge: ignored
        {5, 3, 1, 9, 0, 0},     // below the bottom edge: ignored
        {5, 3, 252, 1, 0, 0},   // taken modulo 256: column 256 is column 0 ...
        {5, 3, 253, 1, 1, 3},   // ... and 257 column 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "window at " << c.left << "," << c.top << " goto " << c.x << "," << c.y);
        set_window(c.left, c.top, 20, 10);
        goto_xy(2, 2);
        goto_xy(c.x, c.y);
        int want_x = c.want_x ? c.want_x : c.left + 1;
        int want_y = c.want_y ? c.want_y : c.top + 1;
        EXPECT_EQ(want_x, pc->cursor_x());
        EXPECT_EQ(want_y, pc->cursor_y());
        EXPECT_EQ((uint8_t)(want_x - c.left + 1), where_x());
    }
}

TEST_F(VideoTest, OutputContinuesWhereTheBiosCursorWasLeft) {
    set_window(1, 1, 80, 25);
    bios_set_cursor_pos(0, 9, 19);  // moved by other code
    scr_puts("Z");
    EXPECT_EQ('Z', pc->char_at(20, 10));
    EXPECT_EQ(21, where_x());
}

TEST_F(VideoTest, SaveAndRestoreAreExactAndPacked) {
    fill_pattern();
    std::vector<uint8_t> before = pc->screen_cells();
    FarPtr buf = rt_far_alloc(10 * 4 * 2);
    ASSERT_NE(0, buf.seg);
    save_rect(71, 22, 80, 25, buf);
    // Packed row after row: the first cell of the second row follows the
    // tenth of the first.
    uint8_t cell[2];
    far_read(FarPtr{(uint16_t)(buf.off + 20), buf.seg}, cell, 2);
    EXPECT_EQ(pc->char_at(71, 23), cell[0]);
    EXPECT_EQ(pc->attr_at(71, 23), cell[1]);
    set_attr(0x70);
    clr_window();
    goto_xy(3, 3);
    restore_rect(71, 22, 80, 25, buf);
    std::vector<uint8_t> after = pc->screen_cells();
    for (int y = 22; y <= 25; y++)
        for (int x = 71; x <= 80; x++) {
            size_t at = ((y - 1) * 80 + (x - 1)) * 2;
            ASSERT_EQ(before[at], after[at]) << x << "," << y;
            ASSERT_EQ(before[at + 1], after[at + 1]) << x << "," << y;
        }
    EXPECT_EQ(0x20, pc->char_at(70, 22));  // only the rectangle came back
    EXPECT_EQ(3, where_x());               // the cursor did not move
    EXPECT_EQ(0x70, info().attr);
    rt_far_free(buf);
}

TEST_F(VideoTest, LineOperationsWorkFromTheCursorRowAndKeepTheCursor) {
    set_attr(0x07);
    set_window(2, 2, 6, 5);
    scr_puts("1111122222333334444");
    goto_xy(3, 2);
    ins_line();
    EXPECT_EQ("11111\n.....\n22222\n33333\n", text(2, 2, 6, 5));
    del_line();
    EXPECT_EQ("11111\n22222\n33333\n.....\n", text(2, 2, 6, 5));
    clr_eol();
    EXPECT_EQ("22...\n", text(2, 3, 6, 3));
    EXPECT_EQ(3, where_x());
    EXPECT_EQ(2, where_y());
}

TEST_F(VideoTest, ColourSetters) {
    set_attr(0x1E);
    set_fg(0x24);  // the low nibble only
    EXPECT_EQ(0x14, info().attr);
    set_bg(12);  // background 8..15 sets the blink bit
    EXPECT_EQ(0xC4, info().attr);
}

TEST_F(VideoTest, ScrPrintfCutsAtItsBufferAndReturnsTheLength) {
    set_window(1, 1, 80, 25);
    EXPECT_EQ(6, scr_printf("%s=%03d", "ab", 7));
    EXPECT_EQ("ab=007", text(1, 1, 6, 1).substr(0, 6));
    std::string long_text(500, 'x');
    goto_xy(1, 3);
    EXPECT_EQ(399, scr_printf("%s", long_text.c_str()));
    EXPECT_EQ('x', pc->char_at(79, 7));  // 399 = 4 rows of 80 and 79 more
    EXPECT_EQ(0x20, pc->char_at(80, 7));
}

TEST_F(VideoTest, SetTextModeResetsTheWindowAndFindsTheSegment) {
    set_window(5, 5, 10, 10);
    set_text_mode(3);
    ScreenInfo i = info();
    EXPECT_EQ(1, i.win_left);
    EXPECT_EQ(80, i.win_right);
    EXPECT_EQ(25, i.win_bottom);
    EXPECT_EQ(0xB800, vid_ptr().seg);

    start_mode(7, Adapter::mono);
    set_attr(0x07);
    scr_puts("M");
    EXPECT_EQ(0xB000, vid_ptr().seg);
    EXPECT_EQ('M', pc->mem[0xB0000]);
    EXPECT_EQ('M', pc->char_at(1, 1));
}

TEST_F(VideoTest, OutputGoesToTheActivePage) {
    bios_select_page(1);
    video_reset();
    set_attr(0x07);
    set_window(1, 1, 80, 25);
    scr_puts("P");
    uint16_t start = peek16(0x40, 0x4E);
    ASSERT_NE(0, start);
    EXPECT_EQ('P', pc->mem[0xB8000 + start]);
    EXPECT_EQ('P', pc->char_at(1, 1));  // the active page as the sim shows it
}

TEST_F(VideoTest, EightByEightFontGivesTallScreens) {
    struct Case {
        Adapter adapter;
        int want_rows;
    } cases[] = {{Adapter::vga, 50}, {Adapter::ega, 43}, {Adapter::cga, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "adapter " << (int)c.adapter);
        start_mode(3, c.adapter);
        set_text_mode(0x103);
        EXPECT_EQ(c.want_rows, vid_rows());
        EXPECT_EQ(c.want_rows, info().win_bottom);
        if (c.adapter != Adapter::cga) {
            port_out(0x3D4, 0x14);
            EXPECT_EQ(7, port_in(0x3D5));  // underline location
        }
        set_text_mode(3);
        EXPECT_EQ(25, vid_rows());
    }
}

TEST_F(VideoTest, WithoutEgaTheRowsAreTwentyFiveWhateverTheBiosByteSays) {
    start_mode(3, Adapter::cga);
    poke8(0x40, 0x84, 49);
    EXPECT_EQ(25, vid_rows());
}

// ø and Ø (9Bh, 9Dh in code page 865) are shown as ö and Ö (94h, 99h) only
// where DOS reports code page 437, by the text writer and by put_cell alike;
// every other byte, and every other answer (none at all included), as is.
TEST_F(VideoTest, CodePage437ShowsOSlashAsODiaeresis) {
    struct Case {
        int code_page;
        uint8_t o_slash, capital;
    } cases[] = {{865, 0x9B, 0x9D}, {437, 0x94, 0x99}, {0, 0x9B, 0x9D}, {850, 0x9B, 0x9D}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code_page);
        SimOptions options;
        options.code_page = c.code_page;
        start(options);
        goto_xy(1, 1);
        scr_puts("\x9B\x9D\x86\x91\x8F\x92\xA2");  // ø Ø å æ Å Æ and 437's ó
        direct_init();
        put_cell(1, 2, 0x9B, 0x07);
        put_cell(2, 2, 0x9D, 0x07);
        EXPECT_EQ(pc->char_at(1, 1), c.o_slash);
        EXPECT_EQ(pc->char_at(2, 1), c.capital);
        for (int x = 3; x <= 7; x++)
            EXPECT_EQ(pc->char_at(x, 1), (uint8_t) "\x86\x91\x8F\x92\xA2"[x - 3]);
        EXPECT_EQ(pc->char_at(1, 2), c.o_slash);
        EXPECT_EQ(pc->char_at(2, 2), c.capital);
    }
}
