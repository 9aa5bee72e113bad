// Terminal caps for the tests, as terminfo gives them for two common kinds of
// terminal: a plain one (as tmux describes itself: no erase-with-colour, no
// repeat) and a capable one (as xterm does).
#pragma once
#include "host/terminal/term_caps.h"

inline TermCaps plain_caps(ColourDepth depth = ColourDepth::sixteen) {
    TermCaps c;
    c.cup = "\033[%i%p1%d;%p2%dH";
    c.hpa = "\033[%i%p1%dG";
    c.cuf = "\033[%p1%dC";
    c.clear = "\033[H\033[J";
    c.el = "\033[K";
    c.smcup = "\033[?1049h";
    c.rmcup = "\033[?1049l";
    c.civis = "\033[?25l";
    c.cnorm = "\033[?25h";
    c.smkx = "\033[?1h\033=";
    c.rmkx = "\033[?1l\033>";
    c.sgr0 = "\033[m";
    c.cursor_style = "\033[%p1%d q";
    c.cursor_style_reset = "\033[2 q";
    c.blink = true;
    c.colours = depth;
    c.keys = common_key_sequences();
    return c;
}

inline TermCaps capable_caps(ColourDepth depth = ColourDepth::sixteen) {
    TermCaps c = plain_caps(depth);
    c.bce = true;
    c.ech = "\033[%p1%dX";
    c.rep = "%p1%c\033[%p2%{1}%-%db";
    return c;
}
