#include <string>
#include <vector>

#include "rt/heap.h"
#include "screen/utils.h"
#include "screen/windows.h"
#include "screen_test.h"

using WindowsTest = ScreenTest;

TEST_F(WindowsTest, ClosingLeavesNoTrace) {
    fill_pattern();
    set_attr(0x5E);
    set_window(3, 4, 60, 20);
    goto_xy(7, 9);
    std::vector<uint8_t> before = pc->screen_cells();
    ASSERT_EQ(1, win_open(10, 5, 49, 16, 0x1F, 0x1E, " Feil ", FRAME_DOUBLE));
    scr_puts("inside the box");
    set_attr(0x42);
    ASSERT_EQ(1, win_open(30, 10, 79, 24, 0x70, 0x71, " Two ", FRAME_SINGLE));
    scr_puts("nested");
    win_close();
    win_close();
    EXPECT_EQ(before, pc->screen_cells());
    ScreenInfo i = info();
    EXPECT_EQ(3, i.win_left);
    EXPECT_EQ(4, i.win_top);
    EXPECT_EQ(60, i.win_right);
    EXPECT_EQ(20, i.win_bottom);
    EXPECT_EQ(0x5E, i.attr);
    EXPECT_EQ(7, where_x());
    EXPECT_EQ(9, where_y());
    EXPECT_EQ(9, pc->cursor_x());
    EXPECT_EQ(12, pc->cursor_y());
    win_close();  // nothing open: nothing happens
    EXPECT_EQ(before, pc->screen_cells());
}

TEST_F(WindowsTest, FrameTitleShadowAndInside) {
    set_explode(0);
    set_attr(0x4F);
    clr_window();
    ASSERT_EQ(1, win_open(3, 2, 12, 6, 0x1F, 0x1E, " Hi ", FRAME_DOUBLE));
    // The title stands centred in the top border: 3 + 10/2 - 4/2 = column 6.
    EXPECT_EQ(
        "..............\n"
        "..#==.Hi.==#..\n"
        "..H........H..\n"
        "..H........H..\n"
        "..H........H..\n"
        "..#========#..\n"
        "..............\n",
        text(1, 1, 14, 7));
    // Shadow: the outline two columns right and one row down, in 07h.
    EXPECT_EQ(
        "4F 4F 4F 4F 4F 4F 4F 4F 4F 4F 4F 4F 4F 4F\n"
        "4F 4F 1E 1E 1E 1E 1E 1E 1E 1E 1E 1E 4F 4F\n"
        "4F 4F 1E 1F 1F 1F 1F 1F 1F 1F 1F 1E 07 07\n"
        "4F 4F 1E 1F 1F 1F 1F 1F 1F 1F 1F 1E 07 07\n"
        "4F 4F 1E 1F 1F 1F 1F 1F 1F 1F 1F 1E 07 07\n"
        "4F 4F 1E 1E 1E 1E 1E 1E 1E 1E 1E 1E 07 07\n"
        "4F 4F 4F 4F 07 07 07 07 07 07 07 07 07 07\n",
        attrs(1, 1, 14, 7));
    // The inside is the window now, blank in the fill attribute, the cursor
    // in its top-left cell.
    ScreenInfo i = info();
    EXPECT_EQ(4, i.win_left);
    EXPECT_EQ(3, i.win_top);
    EXPECT_EQ(11, i.win_right);
    EXPECT_EQ(5, i.win_bottom);
    EXPECT_EQ(0x1F, i.attr);
    EXPECT_EQ(4, pc->cursor_x());
    EXPECT_EQ(3, pc->cursor_y());
}

TEST_F(WindowsTest, ShadowOverLightTextKeepsTheCharacters) {
    set_explode(0);
    set_attr(0x4F);
    clr_window();
    set_window(1, 1, 80, 25);
    for (int row = 0; row < 8; row++) scr_puts(std::string(80, 's').c_str());
    ASSERT_EQ(1, win_open(2, 2, 5, 4, 0x1F, 0x1E, "", FRAME_SINGLE));
    EXPECT_EQ("+--+ss\n|..|ss\n+--+ss\nssssss\n", text(2, 2, 7, 5));
    EXPECT_EQ(
        "1E 1E 1E 1E 4F 4F\n"
        "1E 1F 1F 1E 07 07\n"
        "1E 1E 1E 1E 07 07\n"
        "4F 4F 07 07 07 07\n",
        attrs(2, 2, 7, 5));
}

TEST_F(WindowsTest, TitleOfAThirtyTwoColumnBox) {
    ASSERT_EQ(1, win_open(10, 6, 41, 8, 0x4F, 0x4E, " Feil ", FRAME_DOUBLE));
    EXPECT_EQ("=.Feil.=\n", text(22, 6, 29, 6));  // the title at columns 23 to 28
    EXPECT_EQ(0x4E, pc->attr_at(23, 6));
    EXPECT_EQ(0x4E, pc->attr_at(28, 6));
}

TEST_F(WindowsTest, ShadowIsCutAtTheScreenEdgesButTheBufferIsNot) {
    struct Case {
        int x1, y1, x2, y2;
        int shadow_columns;  // beside the box on its middle rows
        bool shadow_row;
    } cases[] = {
        {60, 10, 78, 15, 2, true},  {61, 10, 79, 15, 1, true},  {62, 10, 80, 15, 0, true},
        {60, 20, 78, 25, 2, false}, {62, 20, 80, 25, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "box " << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2);
        start(SimOptions());
        set_explode(0);
        fill_pattern();
        std::vector<uint8_t> before = pc->screen_cells();
        // Video memory just past the screen, where a shadow row under the
        // last row would land.
        std::vector<uint8_t> past(pc->mem.begin() + 0xB8000 + 4000,
                                  pc->mem.begin() + 0xB8000 + 4320);
        uint32_t free_before = rt_free_memory();
        ASSERT_EQ(1, win_open(c.x1, c.y1, c.x2, c.y2, 0x1F, 0x1E, " T ", FRAME_SINGLE));
        // Room for two shadow columns and a shadow row every time, plus the
        // block's header paragraph.
        uint32_t bytes = (c.x2 - c.x1 + 3) * (c.y2 - c.y1 + 2) * 2;
        EXPECT_EQ(free_before - ((bytes + 15) / 16 + 1) * 16, rt_free_memory());
        int y = c.y1 + 2;
        for (int k = 1; k <= c.shadow_columns; k++) EXPECT_EQ(0x07, pc->attr_at(c.x2 + k, y));
        if (c.shadow_row) EXPECT_EQ(0x07, pc->attr_at(c.x1 + 2, c.y2 + 1));
        // Nothing spilled over the right edge into the next row's first cells.
        for (int row = c.y1 + 1; row <= c.y2 && row < 25; row++)
            for (int x = 1; x <= 2; x++)
                EXPECT_EQ(before[(row * 80 + x - 1) * 2 + 1], pc->attr_at(x, row + 1));
        EXPECT_EQ(past, std::vector<uint8_t>(pc->mem.begin() + 0xB8000 + 4000,
                                             pc->mem.begin() + 0xB8000 + 4320));
        win_close();
        EXPECT_EQ(before, pc->screen_cells());
        EXPECT_EQ(free_before, rt_free_memory());
    }
}

TEST_F(WindowsTest, RefusalsChangeNothing) {
    fill_pattern();
    set_attr(0x3C);
    std::vector<uint8_t> before = pc->screen_cells();
    struct Case {
        int x1, y1, x2, y2, style;
    } refused[] = {
        {10, 5, 11, 9, FRAME_SINGLE},  // no inside column
        {10, 5, 20, 6, FRAME_DOUBLE},  // no inside row
        {10, 5, 9, 5, FRAME_NONE},     // less than one cell
        {10, 5, 20, 9, 3},
        {10, 5, 20, 9, -1},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " " << c.x1 << ".." << c.x2);
        EXPECT_EQ(0, win_open(c.x1, c.y1, c.x2, c.y2, 0x1F, 0x1E, " T ", c.style));
        EXPECT_EQ(before, pc->screen_cells());
        EXPECT_EQ(0x3C, get_attr());
        EXPECT_EQ(1, cursor_shown());
    }
}

TEST_F(WindowsTest, OneCellWindowWithoutFrame) {
    fill_pattern();
    std::vector<uint8_t> before = pc->screen_cells();
    ASSERT_EQ(1, win_open(40, 12, 40, 12, 0x2A, 0x2B, " Title ", FRAME_NONE));
    EXPECT_EQ(".\n", text(40, 12, 40, 12));
    EXPECT_EQ(0x2A, pc->attr_at(40, 12));
    // No border, no shadow, no title: every other cell is as it was.
    std::vector<uint8_t> now = pc->screen_cells();
    size_t at = (11 * 80 + 39) * 2;
    now[at] = before[at];
    now[at + 1] = before[at + 1];
    EXPECT_EQ(before, now);
    ScreenInfo i = info();
    EXPECT_EQ(40, i.win_left);
    EXPECT_EQ(40, i.win_right);
    win_close();
    EXPECT_EQ(before, pc->screen_cells());
}

TEST_F(WindowsTest, EleventhWindowIsRefusedAndTheTenStayIntact) {
    set_explode(0);
    std::vector<uint8_t> empty = pc->screen_cells();
    for (int k = 0; k < 10; k++)
        ASSERT_EQ(
            1, win_open(2 + 3 * k, 2 + k, 20 + 3 * k, 8 + k, 0x10 + k, 0x1E, " W ", FRAME_SINGLE));
    scr_puts("top");
    std::vector<uint8_t> ten = pc->screen_cells();
    ScreenInfo top = info();
    EXPECT_EQ(0, win_open(50, 15, 70, 20, 0x4F, 0x4E, " X ", FRAME_SINGLE));
    EXPECT_EQ(ten, pc->screen_cells());
    ScreenInfo still = info();
    EXPECT_EQ(top.win_left, still.win_left);
    EXPECT_EQ(top.attr, still.attr);
    for (int k = 0; k < 10; k++) win_close();
    EXPECT_EQ(empty, pc->screen_cells());
}

TEST_F(WindowsTest, HeapExhaustedRefusesAndKeepsTheCursor) {
    fill_pattern();
    std::vector<uint8_t> before = pc->screen_cells();
    std::vector<FarPtr> taken;
    while (rt_free_memory() >= 16) {
        uint32_t free = rt_free_memory();
        FarPtr p = rt_far_alloc((uint16_t)(free > 0xFFF0 ? 0xFFF0 : free));
        ASSERT_NE(0, p.seg);
        taken.push_back(p);
    }
    EXPECT_EQ(0, win_open(10, 5, 30, 10, 0x1F, 0x1E, " T ", FRAME_SINGLE));
    EXPECT_EQ(before, pc->screen_cells());
    EXPECT_EQ(1, cursor_shown());
    EXPECT_EQ(0x0607, peek16(0x40, 0x60));
    for (FarPtr p : taken) rt_far_free(p);
    EXPECT_EQ(1, win_open(10, 5, 30, 10, 0x1F, 0x1E, " T ", FRAME_SINGLE));
}

TEST_F(WindowsTest, AnimationWaitsOnlyForBoxesBigEnough) {
    struct Case {
        int x1, y1, x2, y2;
        int explode;
        uint64_t want_ms;
    } cases[] = {
        {10, 5, 49, 16, 1, 121},  // 40 x 12: six frames of 20 ms and 1 ms first
        {10, 5, 79, 20, 1, 141},  // 70 x 16: hw 34, hh 7, dx 5, dy 1: seven frames
        {10, 5, 79, 9, 1, 0},     // five rows: hh = 2, no animation
        {10, 5, 15, 20, 1, 0},    // six columns: hw = 2
        {10, 5, 49, 16, 0, 0},    // switched off
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "box " << c.x1 << "," << c.y1 << " " << c.x2 << ","
                                        << c.y2 << " explode " << c.explode);
        start(SimOptions());
        set_explode(c.explode);
        fill_pattern();
        std::vector<uint8_t> before = pc->screen_cells();
        uint64_t start_ms = pc->now_ms;
        ASSERT_EQ(1, win_open(c.x1, c.y1, c.x2, c.y2, 0x1F, 0x1E, " T ", FRAME_DOUBLE));
        EXPECT_EQ(c.want_ms, pc->now_ms - start_ms);
        win_close();
        EXPECT_EQ(before, pc->screen_cells());  // the frames stayed inside the saved area
    }
}

TEST_F(WindowsTest, ClosingRestoresCursorVisibility) {
    struct Case {
        bool shown_before;
        bool inside;  // cursor_on or cursor_off inside the window
    } cases[] = {{true, false}, {false, true}, {true, true}, {false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "before " << c.shown_before << " inside " << c.inside);
        start(SimOptions());
        if (c.shown_before) cursor_on();
        else cursor_off();
        ASSERT_EQ(1, win_open(10, 5, 30, 10, 0x1F, 0x1E, " T ", FRAME_SINGLE));
        EXPECT_EQ(c.shown_before, cursor_shown() == 1);  // shown again after the drawing
        if (c.inside) cursor_on();
        else cursor_off();
        win_close();
        EXPECT_EQ(c.shown_before, cursor_shown() == 1);
        EXPECT_EQ(c.shown_before ? 0x0607 : 0x2000, peek16(0x40, 0x60));
    }
}

TEST_F(WindowsTest, ClosingRestoresTheReverseFlagAndTheAttribute) {
    struct Case {
        int mode;
        Adapter adapter;
        int attr;
        int reverse;    // set before the opening
        int inside;     // set_reverse inside the window
        int want_attr;  // after the close
    } cases[] = {
        // Colour: the attribute as it was before the opening, with its flag.
        {3, Adapter::vga, 0x1E, 0, 0, 0x1E},
        {3, Adapter::vga, 0x1E, 0, 1, 0x1E},
        {3, Adapter::vga, 0x1E, 1, 0, 0x1E},
        {3, Adapter::vga, 0x1E, 1, 1, 0x1E},
        // Monochrome: the attribute is made again from the flag and bit 7.
        {7, Adapter::mono, 0x0F, 0, 0, 0x07},
        {7, Adapter::mono, 0x8F, 0, 1, 0x87},
        {7, Adapter::mono, 0x0F, 1, 0, 0x70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " attr " << c.attr << " reverse "
                                        << c.reverse << " inside " << c.inside);
        start_mode(c.mode, c.adapter);
        set_reverse(c.reverse);
        set_attr(c.attr);
        ASSERT_EQ(1, win_open(10, 5, 30, 10, 0x70, 0x70, " T ", FRAME_SINGLE));
        EXPECT_EQ(0, get_reverse());
        set_reverse(c.inside);
        win_close();
        EXPECT_EQ(c.reverse, get_reverse());
        EXPECT_EQ(c.want_attr, get_attr());
    }
}

TEST_F(WindowsTest, DegenerateFramesOfTheAnimation) {
    set_attr(0x4F);
    clr_window();
    // One column wide: the right-hand corners stand one column right of x2,
    // the bottom row's shadow follows them, and there is no shadow row.
    draw_frame(10, 3, 10, 6, 0x1F, 0x1E, FRAME_SINGLE);
    EXPECT_EQ(
        "........\n"
        ".++.....\n"
        ".|......\n"
        ".|......\n"
        ".++.....\n"
        "........\n",
        text(9, 2, 16, 7));
    EXPECT_EQ(
        "4F 1E 1E 4F 4F 4F\n"
        "4F 1E 07 07 4F 4F\n"
        "4F 1E 07 07 4F 4F\n"
        "4F 1E 1E 07 07 4F\n"
        "4F 4F 4F 4F 4F 4F\n",
        attrs(9, 3, 14, 7));
    // One row high: the bottom edge is drawn over the top edge.
    draw_frame(20, 10, 24, 10, 0x1F, 0x1E, FRAME_DOUBLE);
    EXPECT_EQ(".#===#..\n........\n", text(19, 10, 26, 11));
    EXPECT_EQ("4F 1E 1E 1E 1E 1E 07 07\n4F 4F 4F 07 07 07 07 07\n", attrs(19, 10, 26, 11));
}
