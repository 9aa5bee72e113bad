// The 16 PC text colours on a terminal: the exact palette where the terminal
// takes direct colour, the nearest ANSI colour otherwise, and the SGR
// sequence that changes the terminal from one PC attribute to another.
#pragma once
#include <cstdint>
#include <string>

#include "host/terminal/term_caps.h"

struct Rgb {
    uint8_t r, g, b;
};

// PC colour 0..15 (0 black, 1 blue, ... 6 brown, 7 light grey, 8..15 bright).
Rgb pc_rgb(int colour);
// The ANSI colour number (0..15: black, red, green, yellow, blue, magenta,
// cyan, white, then the bright ones) nearest to PC colour 0..15.
int pc_to_ansi(int colour);

// Appends to out the SGR that turns the terminal's attributes from `from`
// into `to` (PC attribute bytes); nothing when they look the same. With
// from_known false the whole state is set.
void append_sgr(std::string* out, uint8_t from, uint8_t to, bool from_known, const TermCaps& caps);

// Whether erasing cells with the pen of attr shows them as blanks of attr.
// Terminals that erase in the current colours (bce) fill with the background
// colour alone: reverse video and underline are not erased with.
bool erase_shows(uint8_t attr, const TermCaps& caps);
