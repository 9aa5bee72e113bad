// How a code page 865 character is sent to the terminal: as UTF-8 in a UTF-8
// locale; otherwise through the terminal's line-drawing set where it has the
// shape, as a byte of the locale's Latin-1 character set where that holds the
// letter, and else as the nearest plain ASCII character (one cell each).
#pragma once
#include <cstdint>
#include <string>

#include "host/terminal/term_caps.h"

// The UTF-8 bytes that show the character (00h as a blank).
const std::string& cp865_utf8(uint8_t code);

struct GlyphTable {
    std::string text[256];   // the bytes to send
    bool line_drawing[256];  // sent with the line-drawing set switched on
    std::string plain[256];  // the same without the line-drawing set
};

// The table for a terminal and locale.
void build_glyph_table(const TermCaps& caps, GlyphTable* table);
