// What the terminal can do, as terminfo describes it: the strings the
// renderer sends and the key sequences the decoder knows. Filled once from
// terminfo for the real terminal; tests build one by hand.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

enum class ColourDepth { none, eight, sixteen, direct };

struct KeySequence {
    std::string bytes;  // what the terminal sends
    uint16_t word;      // the BIOS key word (scan code << 8 | character)
};

struct TermCaps {
    // Parameterised strings in terminfo syntax, formatted with tiparm.
    std::string cup;    // cursor to row, column (0-based parameters)
    std::string hpa;    // cursor to column on this row
    std::string cuf;    // cursor right by n
    std::string ech;    // erase n cells from the cursor (the cursor stays)
    std::string rep;    // repeat a character n times
    std::string cursor_style;  // Ss: DECSCUSR style n
    // Plain strings.
    std::string clear;  // home and erase the screen
    std::string smcup, rmcup;  // alternate screen in and out
    std::string civis, cnorm;  // cursor hidden, normal
    std::string cursor_style_reset;  // Se
    std::string smkx, rmkx;  // keypad transmit mode on and off
    std::string sgr0;        // all attributes off
    bool bce = false;        // erasing fills with the current background
    bool blink = false;      // SGR 5 is understood
    ColourDepth colours = ColourDepth::eight;
    std::vector<KeySequence> keys;
};

// The caps of the terminal on fd, from terminfo ($TERM) and $COLORTERM. False
// and a message when terminfo has no usable entry.
bool caps_from_terminfo(int fd, TermCaps* caps, std::string* error);

// The key sequences that terminals send whatever terminfo says (both cursor
// key modes, the common Home/End and function key variants, Alt+X as Esc x).
std::vector<KeySequence> common_key_sequences();

// tiparm with one or two numbers; an empty string stays empty.
std::string format_cap(const std::string& cap, int a);
std::string format_cap(const std::string& cap, int a, int b);
