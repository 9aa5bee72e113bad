/*
 * Checks the text video of the simulated PC from two sides: the tests act through the bios_ and
 * port_ functions or by writing memory, then read the outcome back from the BIOS data area at
 * segment 40h, from video memory or through the SimPc accessors. SetUp boots a default PC before a
 * test, and the table-driven tests boot again for their own cases. BIOS calls count rows and
 * columns from 0 while the accessors count from 1, so many expected values are shifted by one.
 */
#include <cstring>

#include "sim_test.h"

namespace {

// The fields up to rows_option go into SimOptions, those from mode_after on are expected values.
// The table fills them by position, so a new field in the middle needs a value in each row.
struct AdapterCase {
    const char* what;
    Adapter adapter;
    int mode, rows_option;
    uint8_t mode_after;
    int cols, rows;
    uint16_t segment;
    uint8_t ega_info;
    uint16_t display_bits;  // equipment word bits 4-5
};

// Where request and adapter disagree, the adapter wins: EGA asked for 50 rows and CGA asked for 43
// both come up with 25, and mono asked for mode 3 comes up in 7.
const AdapterCase adapter_cases[] = {
    {"VGA colour 80x25", Adapter::vga, 3, 25, 3, 80, 25, 0xB800, 0x03, 0x20},
    {"VGA 50 rows", Adapter::vga, 3, 50, 3, 80, 50, 0xB800, 0x03, 0x20},
    {"VGA 43 rows", Adapter::vga, 3, 43, 3, 80, 43, 0xB800, 0x03, 0x20},
    {"VGA 40 columns", Adapter::vga, 1, 25, 1, 40, 25, 0xB800, 0x03, 0x10},
    {"VGA mode 7", Adapter::vga, 7, 25, 7, 80, 25, 0xB000, 0x03, 0x30},
    {"EGA 43 rows", Adapter::ega, 3, 43, 3, 80, 43, 0xB800, 0x03, 0x20},
    {"EGA cannot give 50", Adapter::ega, 3, 50, 3, 80, 25, 0xB800, 0x03, 0x20},
    {"CGA black-and-white", Adapter::cga, 2, 25, 2, 80, 25, 0xB800, 0x10, 0x20},
    {"CGA stays at 25 rows", Adapter::cga, 3, 43, 3, 80, 25, 0xB800, 0x10, 0x20},
    {"monochrome is always mode 7", Adapter::mono, 3, 25, 7, 80, 25, 0xB000, 0x10, 0x30},
};

// gtest finds this through the namespace of AdapterCase, so it has to stay beside the struct;
// failures then show the case by its text instead of as raw bytes.
void PrintTo(const AdapterCase& c, std::ostream* os) { *os << c.what; }

class AdapterTest : public SimTest, public ::testing::WithParamInterface<AdapterCase> {};

TEST_P(AdapterTest, StartsInTheModeTheAdapterGives) {
    const AdapterCase& c = GetParam();
    SimOptions options;
    options.adapter = c.adapter;
    options.mode = c.mode;
    options.rows = c.rows_option;
    boot(options);
    EXPECT_EQ(peek8(0x40, 0x49), c.mode_after);
    EXPECT_EQ(peek16(0x40, 0x4A), c.cols);
    EXPECT_EQ(pc->rows(), c.rows);
    EXPECT_EQ(bios_ega_info(), c.ega_info);
    // Bits 4-5 give the initial display: 10h is 40-column colour, 20h 80-column colour, 30h
    // monochrome. The mask drops the bits for other equipment.
    EXPECT_EQ(peek16(0x40, 0x10) & 0x30, c.display_bits);
    EXPECT_EQ(peek16(0x40, 0x4E), 0);
    // A cleared text screen: blanks in 07h, at the adapter's segment.
    EXPECT_EQ(peek16(c.segment, 0), 0x0720);
    // A cell is a character byte followed by its attribute byte, so offset 2 is the second cell,
    // column 2 of row 1 for the accessor.
    poke8(c.segment, 2, 'X');
    EXPECT_EQ(pc->char_at(2, 1), 'X');
    // The byte holds the number of the last row, 49 for 50 rows. CGA and mono, the cases that
    // expect 10h above, have no such byte to check.
    if (c.ega_info != 0x10) EXPECT_EQ(peek8(0x40, 0x84), c.rows - 1);
}

INSTANTIATE_TEST_SUITE_P(Adapters, AdapterTest, ::testing::ValuesIn(adapter_cases),
                         [](const ::testing::TestParamInfo<AdapterCase>& info) {
                             std::string name = info.param.what;
                             // gtest allows only letters, digits and underscores here: "VGA 50
                             // rows" becomes VGA_50_rows. Names must also stay unique after this,
                             // so two cases may not differ in punctuation alone.
                             for (char& ch : name)
                                 if (!isalnum((unsigned char)ch)) ch = '_';
                             return name;
                         });

// The row counts follow from the scan lines divided by a character height of 8: 350 / 8 gives 43
// on EGA, 400 / 8 gives 50 on VGA.
TEST_F(SimTest, FontGivesFortyThreeOnEgaFiftyOnVgaNothingOnCga) {
    struct {
        Adapter adapter;
        int rows;
    } cases[] = {{Adapter::ega, 43}, {Adapter::vga, 50}, {Adapter::cga, 25}};
    for (auto& c : cases) {
        SimOptions options;
        options.adapter = c.adapter;
        boot(options);
        // A CGA row count taken from this byte would come out as 100 and fail the check for 25.
        poke8(0x40, 0x84, 99);  // the rows byte means nothing without an EGA
        bios_set_mode(3);
        bios_load_font_8x8(0);
        EXPECT_EQ(pc->rows(), c.rows);
        if (c.adapter != Adapter::cga) EXPECT_EQ(peek8(0x40, 0x85), 8);
        // A mode set brings 25 rows back.
        bios_set_mode(3);
        EXPECT_EQ(pc->rows(), 25);
    }
}

TEST_F(SimTest, ModeSetKeepsMemoryWithBitSeven) {
    poke16(0xB800, 0, 0x1E41);
    // Bit 7 asks for mode 3 without clearing, and the BIOS notes the request in bit 7 of 40:87.
    // The plain mode 3 further down does clear, which turns the cell back into a blank in 07h.
    bios_set_mode(0x83);
    EXPECT_EQ(peek16(0xB800, 0), 0x1E41);
    EXPECT_TRUE(peek8(0x40, 0x87) & 0x80);
    bios_set_mode(0x03);
    EXPECT_EQ(peek16(0xB800, 0), 0x0720);
    // A graphics mode only sets the byte and clears the memory.
    bios_set_mode(0x13);
    EXPECT_EQ(peek8(0x40, 0x49), 0x13);
    EXPECT_EQ(peek8(0xA000, 0), 0);
}

struct ScrollCase {
    const char* what;
    bool up;
    uint8_t lines;
    const char* rows_after;  // characters in rows 3..7 of the rectangle
};

// Rectangle columns 4..11, rows 3..7 (1-based) of a screen whose rows hold A, B, C ...
const ScrollCase scroll_cases[] = {
    {"up one", true, 1, "DEFG "},
    {"up three", true, 3, "FG   "},
    {"up as many as high blanks", true, 5, "     "},
    {"up more than high blanks", true, 9, "     "},
    {"lines 0 blanks", true, 0, "     "},
    {"down one", false, 1, " CDEF"},
    {"down two", false, 2, "  CDE"},
    {"down 0 blanks", false, 0, "     "},
};

// The BIOS corners are top, left, bottom, right from 0, so 2, 3, 6, 10 means rows 3..7 and columns
// 4..11 for the accessors: five rows of eight cells, holding C to G before the scroll.
TEST_F(SimTest, ScrollMovesOnlyTheRectangleAndBlanksInTheAttribute) {
    for (const ScrollCase& c : scroll_cases) {
        SCOPED_TRACE(c.what);
        boot();
        fill_rows();
        if (c.up) bios_scroll_up(c.lines, 0x1E, 2, 3, 6, 10);
        else bios_scroll_down(c.lines, 0x1E, 2, 3, 6, 10);
        for (int i = 0; i < 5; i++) {
            int y = 3 + i;
            char want = c.rows_after[i];
            EXPECT_EQ(row_text(y, 4, 11), std::string(8, want)) << "row " << y;
            // Moved rows keep their old 07h and only the blanked ones take 1Eh. After "up three",
            // rows 3 and 4 hold F and G in 07h, and rows 5 to 7 are blank in 1Eh.
            EXPECT_EQ(pc->attr_at(4, y), want == ' ' ? 0x1E : 0x07) << "row " << y;
            // Outside the rectangle nothing moves.
            EXPECT_EQ(pc->char_at(3, y), 'A' + y - 1);
            EXPECT_EQ(pc->char_at(12, y), 'A' + y - 1);
        }
        EXPECT_EQ(row_text(2, 1, 80), std::string(80, 'B'));
        EXPECT_EQ(row_text(8, 1, 80), std::string(80, 'H'));
    }
}

TEST_F(SimTest, ScrollWorksOnTheActivePage) {
    bios_select_page(1);
    EXPECT_EQ(peek16(0x40, 0x4E), 0x1000);
    bios_scroll_up(0, 0x4F, 0, 0, 24, 79);
    EXPECT_EQ(peek16(0xB800, 0x1000), 0x4F20);
    // The last cell of the page: (24 * 80 + 79) * 2 = 3998. Pages lie 1000h (4096) bytes apart
    // although 80x25 cells fill only 4000.
    EXPECT_EQ(peek16(0xB800, 0x1000 + 3998), 0x4F20);
    EXPECT_EQ(peek16(0xB800, 0), 0x0720);
    EXPECT_EQ(pc->attr_at(80, 25), 0x4F);  // the dumps show the active page
}

TEST_F(SimTest, CursorIsKeptPerPage) {
    bios_set_cursor_pos(0, 3, 4);
    bios_set_cursor_pos(2, 10, 20);
    // One word per page from 40:50, row in the high byte and column in the low one. Page 2 is at
    // 50h + 2 * 2 = 54h, and row 10, column 20 reads as 0A14h.
    EXPECT_EQ(peek16(0x40, 0x50), 0x0304);
    EXPECT_EQ(peek16(0x40, 0x54), 0x0A14);
    EXPECT_EQ(pc->cursor_x(), 5);
    bios_select_page(2);
    EXPECT_EQ(peek8(0x40, 0x62), 2);
    EXPECT_EQ(pc->cursor_x(), 21);
    EXPECT_EQ(pc->cursor_y(), 11);
    poke16(0xB800, 0x2000 + (10 * 80 + 20) * 2, 0x2F7A);
    EXPECT_EQ(bios_read_char_attr(2), 0x2F7A);
    bios_select_page(9);  // no such page: nothing changes
    EXPECT_EQ(peek8(0x40, 0x62), 2);
}

TEST_F(SimTest, CursorShapeIsKeptAsGiven) {
    bios_set_cursor_shape(6, 0);
    EXPECT_EQ(peek8(0x40, 0x61), 6);
    EXPECT_EQ(peek8(0x40, 0x60), 0);
    // The start line is the high byte of the word at 40:60. Bit 5 in it is the usual way to hide
    // the cursor, so it must survive unmasked.
    bios_set_cursor_shape(0x20, 0);
    EXPECT_EQ(peek16(0x40, 0x60), 0x2000);
}

TEST_F(SimTest, TeletypeCountsTheBellAndScrollsAtTheBottom) {
    fill_rows();
    bios_set_cursor_pos(0, 24, 79);
    // The bell neither writes a cell nor moves the cursor: the corner keeps the 'Y' of row 25, and
    // the next character still lands there.
    bios_teletype(7, 0);
    EXPECT_EQ(pc->bells, 1);
    EXPECT_EQ(pc->char_at(80, 25), 'Y');
    bios_teletype('z', 0);
    EXPECT_EQ(pc->char_at(80, 24), 'z');  // written, then the screen moved up
    EXPECT_EQ(row_text(1, 1, 3), "BBB");
    EXPECT_EQ(pc->char_at(1, 25), ' ');
    EXPECT_EQ(pc->cursor_x(), 1);
    EXPECT_EQ(pc->cursor_y(), 25);
}

TEST_F(SimTest, CrtcRegistersAndRetraceStatus) {
    port_out(0x3D4, 0x14);
    port_out(0x3D5, 7);
    // Selecting another register in between shows that the value is kept per index; one shared
    // data byte would read 7 here too.
    port_out(0x3D4, 0x0A);
    EXPECT_NE(port_in(0x3D5), 7);
    port_out(0x3D4, 0x14);
    EXPECT_EQ(port_in(0x3D5), 7);
    // A wait for the retrace bit ends, and so does a wait for its end.
    int reads = 0;
    while (!(port_in(0x3DA) & 0x08) && reads < 10) reads++;
    // The bounds turn a status bit that never changes into a failed check instead of a hang. The
    // count runs on into the second wait.
    EXPECT_LT(reads, 10);
    while ((port_in(0x3DA) & 0x08) && reads < 20) reads++;
    EXPECT_LT(reads, 20);
}

using SimDeathTest = SimTest;

// On 80x25 the last valid corner is row 24, column 79, so the first two calls are one too far; the
// third has its bottom above its top. gtest runs the dying call in a child process, and runs
// suites whose names end in DeathTest first.
TEST_F(SimDeathTest, RectangleOffTheScreenFailsLoudly) {
    EXPECT_DEATH(bios_scroll_up(0, 0x07, 0, 0, 25, 79), "off|screen");
    EXPECT_DEATH(bios_scroll_down(1, 0x07, 0, 70, 24, 80), "screen");
    EXPECT_DEATH(bios_scroll_up(1, 0x07, 5, 0, 4, 79), "screen");
}

}  // namespace
