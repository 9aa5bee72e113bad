// The characters the menu draws, as a UTF-8 terminal receives them.
#include "host/terminal/glyphs.h"

#include <gtest/gtest.h>

TEST(Glyphs, CodePage865AsUtf8) {
    struct Case {
        uint8_t code;
        const char* utf8;
    };
    const Case cases[] = {
        // Double frame: corners, lines, junctions.
        {0xC9, "\xE2\x95\x94"}, {0xBB, "\xE2\x95\x97"}, {0xC8, "\xE2\x95\x9A"},
        {0xBC, "\xE2\x95\x9D"}, {0xCD, "\xE2\x95\x90"}, {0xBA, "\xE2\x95\x91"},
        {0xCF, "\xE2\x95\xA7"}, {0xD1, "\xE2\x95\xA4"}, {0xC7, "\xE2\x95\x9F"},
        // Single lines.
        {0xC4, "\xE2\x94\x80"}, {0xB3, "\xE2\x94\x82"}, {0xC2, "\xE2\x94\xAC"},
        // The full block, and ae, o-slash, a-ring in both cases.
        {0xDB, "\xE2\x96\x88"}, {0x91, "\xC3\xA6"}, {0x9B, "\xC3\xB8"}, {0x86, "\xC3\xA5"},
        {0x92, "\xC3\x86"}, {0x9D, "\xC3\x98"}, {0x8F, "\xC3\x85"},
        {'A', "A"}, {0x00, " "},  // 00h shows as a blank
    };
    for (const Case& c : cases) EXPECT_EQ(cp865_utf8(c.code), c.utf8) << "code " << int(c.code);
}
