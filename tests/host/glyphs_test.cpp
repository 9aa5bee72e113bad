// The characters the menu draws, as a UTF-8 terminal receives them.
#include "host/terminal/glyphs.h"

#include <gtest/gtest.h>

// Checks how code page 865 bytes reach the terminal, first as single conversions to UTF-8, then
// through the 256-entry table built from a terminal's capabilities and charset. Rows pair a byte
// with the strings it must give, and the loops name the failing row. A table entry has two forms:
// text, which may need the terminal's line-drawing set as its flag tells, and plain, which does
// without that set.
TEST(Glyphs, CodePage865AsUtf8) {
    struct Case {
        uint8_t code;
        const char* utf8;
    };
    const Case cases[] = {
        // Double frame: corners, lines, junctions.
        {0xC9, "\xE2\x95\x94"},
        {0xBB, "\xE2\x95\x97"},
        {0xC8, "\xE2\x95\x9A"},
        {0xBC, "\xE2\x95\x9D"},
        {0xCD, "\xE2\x95\x90"},
        {0xBA, "\xE2\x95\x91"},
        {0xCF, "\xE2\x95\xA7"},
        {0xD1, "\xE2\x95\xA4"},
        {0xC7, "\xE2\x95\x9F"},
        // Single lines.
        {0xC4, "\xE2\x94\x80"},
        {0xB3, "\xE2\x94\x82"},
        {0xC2, "\xE2\x94\xAC"},
        // The full block, and ae, o-slash, a-ring in both cases.
        {0xDB, "\xE2\x96\x88"},
        {0x91, "\xC3\xA6"},
        {0x9B, "\xC3\xB8"},
        {0x86, "\xC3\xA5"},
        {0x92, "\xC3\x86"},
        {0x9D, "\xC3\x98"},
        {0x8F, "\xC3\x85"},
        {'A', "A"},
        {0x00, " "},  // 00h shows as a blank
    };
    // The cast makes a failure print the code as a number, since a uint8_t would be streamed as a
    // character.
    for (const Case& c : cases) EXPECT_EQ(cp865_utf8(c.code), c.utf8) << "code " << int(c.code);
}

TEST(Glyphs, TableForEachLocaleAndTerminal) {
    TermCaps line;  // a terminal with the line-drawing set, as vt100 has it
    line.smacs = "\016";
    line.rmacs = "\017";
    // The string is pairs, the set's letter and then the byte to send for it. Here both are the
    // same, so a corner is expected back as "l".
    line.acsc = "``aaffggjjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~";
    TermCaps bare;  // none
    struct Case {
        const char* what;
        const TermCaps* caps;
        Charset charset;
        uint8_t code;
        const char* text;
        // Tells equal texts apart: B1h and 86h both expect "a", but only the first is to be drawn
        // in the line-drawing set.
        bool line_drawing;
        const char* plain;
    };
    const Case cases[] = {
        {"UTF-8: the glyph itself", &line, Charset::utf8, 0xC9, "\xE2\x95\x94", false,
         "\xE2\x95\x94"},
        {"double corner as the set's corner", &line, Charset::ascii, 0xC9, "l", true, "+"},
        {"double line as the set's line", &line, Charset::ascii, 0xCD, "q", true, "-"},
        {"single vertical", &line, Charset::ascii, 0xB3, "x", true, "|"},
        {"mixed junction", &line, Charset::ascii, 0xD1, "w", true, "+"},
        {"shade", &line, Charset::ascii, 0xB1, "a", true, "#"},
        {"a-ring without its ring", &line, Charset::ascii, 0x86, "a", false, "a"},
        {"o-slash", &line, Charset::ascii, 0x9B, "o", false, "o"},
        {"AE", &line, Charset::ascii, 0x92, "A", false, "A"},
        {"a-ring in Latin-1", &line, Charset::latin1, 0x86, "\xE5", false, "\xE5"},
        {"degree in Latin-1 stays a letter", &line, Charset::latin1, 0xF8, "\xB0", false, "\xB0"},
        {"no set: corner in ASCII", &bare, Charset::ascii, 0xBB, "+", false, "+"},
        {"no set: line in ASCII", &bare, Charset::ascii, 0xBA, "|", false, "|"},
        {"no set: full block", &bare, Charset::ascii, 0xDB, "#", false, "#"},
        {"ASCII stays", &bare, Charset::ascii, 'Q', "Q", false, "Q"},
        {"00h is a blank", &bare, Charset::ascii, 0x00, " ", false, " "},
    };
    for (const Case& c : cases) {
        // Rows share the two terminals, so the charset is set on a copy.
        TermCaps caps = *c.caps;
        caps.charset = c.charset;
        GlyphTable table;
        build_glyph_table(caps, &table);
        EXPECT_EQ(table.text[c.code], c.text) << c.what;
        EXPECT_EQ(table.line_drawing[c.code], c.line_drawing) << c.what;
        EXPECT_EQ(table.plain[c.code], c.plain) << c.what;
    }
    // Every code is one cell wide in every form.
    for (Charset charset : {Charset::ascii, Charset::latin1}) {
        // UTF-8 is left out because size() counts bytes, and C9h alone takes three there.
        TermCaps caps = line;
        caps.charset = charset;
        GlyphTable table;
        build_glyph_table(caps, &table);
        // An int counter, since a uint8_t would wrap from 255 to 0 and never end the loop.
        for (int code = 0; code < 256; ++code) {
            EXPECT_EQ(table.text[code].size(), 1u) << code;
            EXPECT_EQ(table.plain[code].size(), 1u) << code;
        }
    }
}
