/*
 * Checks two tables against the code: the RGB value and nearest ANSI number of each of the sixteen
 * PC colours, and the exact bytes that append_sgr gives for a change from one attribute to
 * another. The functions are called directly, with caps from plain_caps at the wanted colour
 * depth. Strings are compared byte for byte, so another sequence with the same effect on screen
 * fails too.
 */
#include "host/terminal/palette.h"

#include <gtest/gtest.h>

#include "test_caps.h"

// PC numbers have blue in bit 0 and red in bit 2, ANSI numbers the other way round. The mapping
// swaps those two bits and keeps green and the intensity bit: 3 (011) becomes 6 (110), and 9
// (1001) becomes 12 (1100).
TEST(Palette, PcColoursAndTheirNearestAnsiColours) {
    struct Case {
        int pc;
        Rgb rgb;
        int ansi;
    };
    const Case cases[] = {
        {0, {0x00, 0x00, 0x00}, 0},   {1, {0x00, 0x00, 0xAA}, 4},   {2, {0x00, 0xAA, 0x00}, 2},
        {3, {0x00, 0xAA, 0xAA}, 6},   {4, {0xAA, 0x00, 0x00}, 1},   {5, {0xAA, 0x00, 0xAA}, 5},
        {6, {0xAA, 0x55, 0x00}, 3},   {7, {0xAA, 0xAA, 0xAA}, 7},   {8, {0x55, 0x55, 0x55}, 8},
        {9, {0x55, 0x55, 0xFF}, 12},  {10, {0x55, 0xFF, 0x55}, 10}, {11, {0x55, 0xFF, 0xFF}, 14},
        {12, {0xFF, 0x55, 0x55}, 9},  {13, {0xFF, 0x55, 0xFF}, 13}, {14, {0xFF, 0xFF, 0x55}, 11},
        {15, {0xFF, 0xFF, 0xFF}, 15},
    };
    for (const Case& c : cases) {
        Rgb got = pc_rgb(c.pc);
        EXPECT_TRUE(got.r == c.rgb.r && got.g == c.rgb.g && got.b == c.rgb.b) << "colour " << c.pc;
        EXPECT_EQ(pc_to_ansi(c.pc), c.ansi) << "colour " << c.pc;
    }
}

TEST(Palette, SgrForEachColourDepth) {
    struct Case {
        const char* what;
        ColourDepth depth;
        uint8_t from, to;
        // When false, from says nothing about the terminal's real state, so the expected sequence
        // begins with 0, a full reset, and then sets what to needs.
        bool from_known;
        const char* sgr;
    };
    // 0x1E is foreground 14 on background 1. ANSI calls them 11 and 4, hence 93 (90 + 3) and 44.
    // With eight colours, 0x07 and 0x0F share colour 7, so just bold changes.
    const Case cases[] = {
        {"from nothing", ColourDepth::sixteen, 0, 0x1E, false, "\033[0;93;44m"},
        {"only the background", ColourDepth::sixteen, 0x1E, 0x4E, true, "\033[41m"},
        {"same look", ColourDepth::sixteen, 0x1E, 0x1E, true, ""},
        {"blink on", ColourDepth::sixteen, 0x07, 0x87, true, "\033[5m"},
        {"blink off", ColourDepth::sixteen, 0x87, 0x07, true, "\033[25m"},
        {"exact brown", ColourDepth::direct, 0x07, 0x06, true, "\033[38;2;170;85;0m"},
        {"bright as bold", ColourDepth::eight, 0x07, 0x0F, true, "\033[1m"},
        {"bold off", ColourDepth::eight, 0x1F, 0x17, true, "\033[22m"},
        {"monochrome reverse", ColourDepth::none, 0x07, 0x70, true, "\033[7m"},
        // Without colour: the monochrome display's attributes, no colours.
        {"monochrome from nothing", ColourDepth::none, 0, 0x07, false, "\033[0m"},
        {"monochrome underline", ColourDepth::none, 0x07, 0x01, true, "\033[4m"},
        {"monochrome bright", ColourDepth::none, 0x07, 0x0F, true, "\033[1m"},
        {"monochrome bright underline from nothing", ColourDepth::none, 0, 0x09, false,
         "\033[0;1;4m"},
        {"monochrome reverse back to normal", ColourDepth::none, 0x70, 0x07, true, "\033[0m"},
    };
    for (const Case& c : cases) {
        TermCaps caps = plain_caps(c.depth);
        std::string out;
        append_sgr(&out, c.from, c.to, c.from_known, caps);
        EXPECT_EQ(out, c.sgr) << c.what;
    }
}

TEST(Palette, BlinkIsLeftOutWhereTheTerminalHasNone) {
    TermCaps caps = plain_caps();
    caps.blink = false;
    std::string out;
    // The two attributes differ in bit 7 alone, so without blink nothing is left to send. Even an
    // SGR without parameters would be wrong here, as it resets the pen.
    append_sgr(&out, 0x07, 0x87, true, caps);
    EXPECT_EQ(out, "");
}
