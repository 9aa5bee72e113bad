// Turns frames into terminal bytes, sending only the cells that changed since
// the last frame (and the cheapest cursor moves and SGR changes between them).
// Pure: it writes into a string; the caller sends it.
#pragma once
#include <string>

#include "host/terminal/frame.h"
#include "host/terminal/glyphs.h"
#include "host/terminal/term_caps.h"

class Renderer {
public:
    explicit Renderer(const TermCaps& caps);

    // The terminal's contents are unknown: the next frame clears the screen
    // and paints everything.
    void forget();
    // The terminal already shows `base` at the origin (a screen we did not
    // clear, e.g. the normal screen after a command): only cells that differ
    // from it are sent.
    void assume(const Frame& base);
    // Where the frame's top-left cell sits on the terminal, 0-based, and
    // whether the frame covers the whole terminal (else the terminal around
    // it is cleared in its default colours when the frame is painted whole).
    void set_origin(int row, int col, bool fills_terminal = true);
    int origin_row() const { return origin_row_; }
    int origin_col() const { return origin_col_; }

    // Appends the bytes that make the terminal show f.
    void render(const Frame& f, std::string* out);

    // The last frame sent (or assumed).
    const Frame& shown() const { return shown_; }
    bool knows_screen() const { return screen_known_; }
    const GlyphTable& glyphs() const { return glyphs_; }

private:
    void move_to(int row, int col, const Frame& f, std::string* out);
    void set_pen(uint8_t attr, std::string* out);
    void put_glyph(uint8_t ch, std::string* out);
    void put_cell(int row, int col, uint16_t cell, const Frame& f, std::string* out);
    void paint_row(int row, const Frame& f, std::string* out);
    void finish_cursor(const Frame& f, std::string* out);

    const TermCaps& caps_;
    GlyphTable glyphs_;
    Frame shown_;
    bool screen_known_ = false;
    int origin_row_ = 0, origin_col_ = 0;
    bool fills_ = true;
    // What the terminal is known to be in; -1 / false: unknown.
    int cur_row_ = -1, cur_col_ = -1;  // frame coordinates
    bool pen_known_ = false;
    uint8_t pen_ = 0;
    int line_set_ = -1;      // the line-drawing set: -1 unknown, 0 off, 1 on
    int cursor_state_ = -1;  // -1 unknown, 0 hidden, 1 shown
    int cursor_shape_ = -1;
};
