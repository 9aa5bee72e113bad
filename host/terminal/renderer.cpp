#include "host/terminal/renderer.h"

#include "host/terminal/palette.h"

namespace {

// Runs shorter than this are cheaper written out than erased or repeated.
const int kMinRun = 4;

int run_length(const Frame& f, int row, int col) {
    uint16_t cell = f.at(row, col);
    int n = 1;
    while (col + n < f.cols && f.at(row, col + n) == cell) ++n;
    return n;
}

// The attribute of the most common blank cell: the colour to clear with.
uint8_t commonest_blank_attr(const Frame& f) {
    int count[256] = {};
    for (uint16_t cell : f.cells)
        if (cell_char(cell) == ' ') ++count[cell_attr(cell)];
    int best = 0x07;
    for (int a = 0; a < 256; ++a)
        if (count[a] > count[best]) best = a;
    return uint8_t(best);
}

}  // namespace

Frame blank_frame(int rows, int cols, uint8_t attr) {
    Frame f;
    f.rows = rows;
    f.cols = cols;
    f.cells.assign(size_t(rows) * cols, make_cell(' ', attr));
    return f;
}

Renderer::Renderer(const TermCaps& caps) : caps_(caps) {
    build_glyph_table(caps, &glyphs_);
    if (caps.smacs.empty()) line_set_ = 0;  // never switched on
}

void Renderer::forget() {
    screen_known_ = false;
    if (line_set_ > 0) line_set_ = -1;
    cur_row_ = cur_col_ = -1;
    pen_known_ = false;
    cursor_state_ = cursor_shape_ = -1;
}

void Renderer::assume(const Frame& base) {
    shown_ = base;
    screen_known_ = true;
    // What was on the terminal before may have left the set either way.
    if (!caps_.smacs.empty()) line_set_ = -1;
    cur_row_ = cur_col_ = -1;
    pen_known_ = false;
    cursor_state_ = cursor_shape_ = -1;
}

void Renderer::set_origin(int row, int col, bool fills_terminal) {
    if (row != origin_row_ || col != origin_col_) cur_row_ = cur_col_ = -1;
    origin_row_ = row;
    origin_col_ = col;
    fills_ = fills_terminal;
}

void Renderer::set_pen(uint8_t attr, std::string* out) {
    if (pen_known_ && pen_ == attr) return;
    append_sgr(out, pen_, attr, pen_known_, caps_);
    pen_ = attr;
    pen_known_ = true;
}

void Renderer::put_glyph(uint8_t ch, std::string* out) {
    int want = glyphs_.line_drawing[ch] ? 1 : 0;
    if (want != line_set_) {
        out->append(want ? caps_.smacs : caps_.rmacs);
        line_set_ = want;
    }
    out->append(glyphs_.text[ch]);
}

void Renderer::move_to(int row, int col, const Frame& f, std::string* out) {
    if (row == cur_row_ && col == cur_col_) return;
    std::string best = format_cap(caps_.cup, origin_row_ + row, origin_col_ + col);
    if (row == cur_row_ && cur_col_ >= 0) {
        std::string s = format_cap(caps_.hpa, origin_col_ + col);
        if (!s.empty() && s.size() < best.size()) best = s;
        if (col > cur_col_) {
            s = format_cap(caps_.cuf, col - cur_col_);
            if (!s.empty() && s.size() < best.size()) best = s;
            // Writing the cells in between again may be shorter still.
            std::string gap;
            bool usable = pen_known_;
            for (int c = cur_col_; usable && c < col; ++c) {
                uint16_t cell = f.at(row, c);
                uint8_t ch = cell_char(cell);
                const std::string& g = glyphs_.text[ch];
                usable = cell_attr(cell) == pen_ && g.size() == 1 && shown_.at(row, c) == cell &&
                         int(glyphs_.line_drawing[ch]) == line_set_;
                gap += g;
            }
            if (usable && gap.size() < best.size()) best = gap;
        }
    }
    out->append(best);
    cur_row_ = row;
    cur_col_ = col;
}

void Renderer::put_cell(int row, int col, uint16_t cell, const Frame& f, std::string* out) {
    move_to(row, col, f, out);
    set_pen(cell_attr(cell), out);
    put_glyph(cell_char(cell), out);
    shown_.cells[row * f.cols + col] = cell;
    // After the last column the terminal may wait to wrap: move explicitly.
    cur_col_ = col + 1 < f.cols ? col + 1 : -1;
    if (cur_col_ < 0) cur_row_ = -1;
}

void Renderer::paint_row(int row, const Frame& f, std::string* out) {
    int col = 0;
    while (col < f.cols) {
        uint16_t cell = f.at(row, col);
        if (shown_.at(row, col) == cell) {
            ++col;
            continue;
        }
        int n = run_length(f, row, col);
        if (n >= kMinRun) {
            uint8_t ch = cell_char(cell);
            // A run of blanks: erase it in the pen's colour, the cursor stays.
            if (ch == ' ' && caps_.bce && !caps_.ech.empty() &&
                erase_shows(cell_attr(cell), caps_)) {
                std::string erase = format_cap(caps_.ech, n);
                if (int(erase.size()) < n) {
                    move_to(row, col, f, out);
                    set_pen(cell_attr(cell), out);
                    out->append(erase);
                    for (int i = 0; i < n; ++i) shown_.cells[row * f.cols + col + i] = cell;
                    col += n;
                    continue;
                }
            }
            // Any other run: the character once, then repeated. Only plain
            // ASCII: terminals (tmux among them) do not repeat the others.
            const std::string& g = glyphs_.text[ch];
            bool repeatable = g.size() == 1 && uint8_t(g[0]) < 0x80 && !glyphs_.line_drawing[ch];
            if (!caps_.rep.empty() && repeatable) {
                std::string rep = format_cap(caps_.rep, 'X', n);
                if (!rep.empty() && rep[0] == 'X' && rep.size() - 1 + g.size() < n * g.size()) {
                    move_to(row, col, f, out);
                    set_pen(cell_attr(cell), out);
                    put_glyph(ch, out);
                    out->append(rep, 1, std::string::npos);
                    for (int i = 0; i < n; ++i) shown_.cells[row * f.cols + col + i] = cell;
                    col += n;
                    cur_col_ = col < f.cols ? col : -1;
                    if (cur_col_ < 0) cur_row_ = -1;
                    continue;
                }
            }
        }
        put_cell(row, col, cell, f, out);
        ++col;
    }
}

void Renderer::finish_cursor(const Frame& f, std::string* out) {
    if (!f.cursor_visible) {
        if (cursor_state_ != 0) out->append(caps_.civis);
        cursor_state_ = 0;
        return;
    }
    int row = f.cursor_row < f.rows ? f.cursor_row : f.rows - 1;
    int col = f.cursor_col < f.cols ? f.cursor_col : f.cols - 1;
    move_to(row, col, f, out);
    int shape = int(f.cursor_shape);
    if (shape != cursor_shape_ && !caps_.cursor_style.empty()) {
        // DECSCUSR: 1 blinking block, 3 blinking underline, as the PC shows it.
        out->append(format_cap(caps_.cursor_style, f.cursor_shape == CursorShape::block ? 1 : 3));
    }
    cursor_shape_ = shape;
    if (cursor_state_ != 1) out->append(caps_.cnorm);
    cursor_state_ = 1;
}

void Renderer::render(const Frame& f, std::string* out) {
    if (screen_known_ && !f.same_size(shown_)) forget();
    if (!screen_known_) {
        // Clear in the commonest background where the frame fills the
        // terminal and erasing keeps that look: only the other cells need
        // painting. Else the terminal is cleared in its own colours.
        uint8_t attr = commonest_blank_attr(f);
        bool erase_fills = fills_ && caps_.bce && erase_shows(attr, caps_);
        pen_known_ = false;
        if (erase_fills) set_pen(attr, out);
        else out->append(caps_.sgr0);
        out->append(caps_.clear);
        cur_row_ = cur_col_ = -1;
        if (erase_fills) {
            shown_ = blank_frame(f.rows, f.cols, attr);
        } else {
            // Nothing on screen is known to match: every cell differs.
            shown_ = f;
            for (uint16_t& cell : shown_.cells) cell = uint16_t(~cell);
        }
        screen_known_ = true;
    }
    for (int row = 0; row < f.rows; ++row) paint_row(row, f, out);
    shown_.cursor_visible = f.cursor_visible;
    shown_.cursor_row = f.cursor_row;
    shown_.cursor_col = f.cursor_col;
    shown_.cursor_shape = f.cursor_shape;
    finish_cursor(f, out);
}
