// What the terminal can do, as terminfo describes it: the strings the
// renderer sends and the key sequences the decoder knows. Filled once from
// terminfo for the real terminal; tests build one by hand.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// none: no colour at all (or NO_COLOR asks for none); the screen is drawn
// with the attributes of a monochrome PC display instead.
enum class ColourDepth { none, eight, sixteen, direct };

// What the locale lets the terminal show: UTF-8, the ISO 8859-1 or -15
// letters, or ASCII alone.
enum class Charset { utf8, latin1, ascii };

struct KeySequence {
    std::string bytes;  // what the terminal sends
    uint16_t word;      // the BIOS key word (scan code << 8 | character)
};

struct TermCaps {
    // Parameterised strings in terminfo syntax, formatted with tiparm.
    std::string cup;           // cursor to row, column (0-based parameters)
    std::string hpa;           // cursor to column on this row
    std::string cuf;           // cursor right by n
    std::string ech;           // erase n cells from the cursor (the cursor stays)
    std::string rep;           // repeat a character n times
    std::string cursor_style;  // Ss: DECSCUSR style n
    // Plain strings.
    std::string clear;               // home and erase the screen
    std::string el;                  // erase to the end of the line
    std::string smcup, rmcup;        // alternate screen in and out
    std::string civis, cnorm;        // cursor hidden, normal
    std::string cursor_style_reset;  // Se
    std::string smkx, rmkx;          // keypad transmit mode on and off
    std::string sgr0;                // all attributes off
    std::string smacs, rmacs;        // line-drawing set on and off
    std::string acsc;  // the line-drawing set: pairs of its letter, the terminal's byte
    std::string paste_on, paste_off;  // bracketed paste; empty when the terminal has none
    // Mouse reports of button presses in the SGR form; empty when the
    // terminal is not known to have them.
    std::string mouse_on, mouse_off;
    // xterm's "meta sends Esc" (mode 1036) saved and switched on, and its
    // setting restored: Alt+X arrives as Esc x, not as the 8-bit character
    // the terminal would make of it. Empty for other terminals.
    std::string meta_esc_on, meta_esc_off;
    bool bce = false;    // erasing fills with the current background
    bool blink = false;  // SGR 5 is understood
    ColourDepth colours = ColourDepth::eight;
    Charset charset = Charset::utf8;
    std::vector<KeySequence> keys;
};

// The caps of the terminal on fd, from terminfo ($TERM), $COLORTERM, $NO_COLOR
// and the locale. False and a message when terminfo has no usable entry.
bool caps_from_terminfo(int fd, TermCaps* caps, std::string* error);

// The key sequences that terminals send whatever terminfo says (both cursor
// key modes, the common Home/End and function key variants, Alt+X as Esc x).
std::vector<KeySequence> common_key_sequences();

// The strings that turn the mouse reports on and off: terminfo's XM when it
// asks for presses alone in the SGR form, else the xterm modes 1000 and 1006
// where terminfo has a mouse (XM, kmous) or TERM names an xterm, tmux or
// screen; empty for any other terminal.
void mouse_strings(const char* term, const std::string& xm, bool has_kmous, std::string* on,
                   std::string* off);

// The strings for xterm's mode 1036 where TERM names an xterm; empty else.
void meta_esc_strings(const char* term, std::string* on, std::string* off);

// The locale's character set, from LC_ALL, LC_CTYPE and LANG.
Charset locale_charset();

// A terminfo string with its padding ($<5>) done as terminfo asks (a delay
// or pad characters where the terminal needs them, nothing where it has flow
// control); never left in as text.
std::string padded(const std::string& cap);

// tiparm with one or two numbers, padding done; an empty string stays empty.
std::string format_cap(const std::string& cap, int a);
std::string format_cap(const std::string& cap, int a, int b);
