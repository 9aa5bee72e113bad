#include "host/terminal/palette.h"

namespace {

// The colours of a VGA text screen.
const Rgb kPcPalette[16] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

// The PC numbers its colours blue-green-red from bit 0, ANSI red-green-blue.
const int kPcToAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// How one PC attribute looks on this terminal. Colours are ANSI numbers or,
// with direct colour, 0xRRGGBB.
struct Pen {
    uint32_t fg, bg;
    bool bold, blink, reverse, underline;
    bool operator==(const Pen& o) const {
        return fg == o.fg && bg == o.bg && bold == o.bold && blink == o.blink &&
               reverse == o.reverse && underline == o.underline;
    }
};

uint32_t rgb_value(int colour) {
    Rgb c = kPcPalette[colour & 15];
    return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
}

Pen pen_for(uint8_t attr, const TermCaps& caps) {
    int fg = attr & 15, bg = (attr >> 4) & 7;
    Pen p{0, 0, false, (attr & 0x80) && caps.blink, false, false};
    switch (caps.colours) {
    case ColourDepth::direct:
        p.fg = rgb_value(fg);
        p.bg = rgb_value(bg);
        break;
    case ColourDepth::sixteen:
        p.fg = pc_to_ansi(fg);
        p.bg = pc_to_ansi(bg);
        break;
    case ColourDepth::eight:
        p.fg = pc_to_ansi(fg & 7);
        p.bg = pc_to_ansi(bg);
        p.bold = fg & 8;
        break;
    case ColourDepth::none:
        // The programs draw in their monochrome attributes here (the PC is
        // given a monochrome display): read them as that display does.
        // Dark on light is reverse, blue on black the underline, bit 3 bright;
        // the terminal's own colours stay.
        p.bold = fg & 8;
        p.reverse = bg == 7 && (fg & 7) == 0;
        p.underline = bg == 0 && (fg & 7) == 1;
        break;
    }
    return p;
}

void add_number(std::string* s, uint32_t n) {
    char buf[12];
    int len = 0;
    do {
        buf[len++] = char('0' + n % 10);
        n /= 10;
    } while (n);
    while (len) s->push_back(buf[--len]);
}

void add_param(std::string* params, uint32_t n) {
    if (!params->empty()) params->push_back(';');
    add_number(params, n);
}

void add_colour(std::string* params, uint32_t colour, bool background, ColourDepth depth) {
    if (depth == ColourDepth::direct) {
        add_param(params, background ? 48 : 38);
        add_param(params, 2);
        add_param(params, colour >> 16);
        add_param(params, (colour >> 8) & 0xFF);
        add_param(params, colour & 0xFF);
    } else if (colour < 8) {
        add_param(params, (background ? 40 : 30) + colour);
    } else {
        add_param(params, (background ? 100 : 90) + colour - 8);
    }
}

// Parameters that change the terminal from `from` (when known) to `to`.
std::string sgr_params(const Pen* from, const Pen& to, ColourDepth depth) {
    std::string params;
    if (!from) {
        // After a reset only what is on needs saying.
        params = "0";
        if (to.bold) add_param(&params, 1);
        if (to.blink) add_param(&params, 5);
        if (to.reverse) add_param(&params, 7);
        if (to.underline) add_param(&params, 4);
    } else {
        if (from->bold != to.bold) add_param(&params, to.bold ? 1 : 22);
        if (from->blink != to.blink) add_param(&params, to.blink ? 5 : 25);
        if (from->reverse != to.reverse) add_param(&params, to.reverse ? 7 : 27);
        if (from->underline != to.underline) add_param(&params, to.underline ? 4 : 24);
    }
    if (depth == ColourDepth::none) return params;
    if (!from || from->fg != to.fg) add_colour(&params, to.fg, false, depth);
    if (!from || from->bg != to.bg) add_colour(&params, to.bg, true, depth);
    return params;
}

}  // namespace

Rgb pc_rgb(int colour) { return kPcPalette[colour & 15]; }

int pc_to_ansi(int colour) { return kPcToAnsi[colour & 7] + (colour & 8); }

void append_sgr(std::string* out, uint8_t from, uint8_t to, bool from_known, const TermCaps& caps) {
    Pen want = pen_for(to, caps);
    std::string params;
    if (from_known) {
        Pen have = pen_for(from, caps);
        if (have == want) return;
        // Switching attributes off one by one can cost more than starting over.
        params = sgr_params(&have, want, caps.colours);
        std::string reset = sgr_params(nullptr, want, caps.colours);
        if (reset.size() < params.size()) params = reset;
    } else {
        params = sgr_params(nullptr, want, caps.colours);
    }
    out->append("\033[");
    out->append(params);
    out->push_back('m');
}

bool erase_shows(uint8_t attr, const TermCaps& caps) {
    Pen p = pen_for(attr, caps);
    return !p.reverse && !p.underline;
}
