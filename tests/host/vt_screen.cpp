/*
 * Plays terminal output into a grid of cells, so that a test can compare the screen with the frame
 * it wanted. feed splits the bytes into escape sequences, control characters and UTF-8 text; csi
 * carries out the sequences, sgr changes the pen, and put writes a character with that pen at the
 * cursor. Pen, cursor and pending wrap last from one feed to the next, but an unfinished CSI
 * sequence does not, so each call needs whole sequences. Sequences without handling are noted in
 * unknown_, which tests expect to be empty.
 */
#include "vt_screen.h"

#include <cstdlib>

#include "pc/sim/cp865.h"

// The grid is stored row by row, cell (row, col) at row * cols + col. Both sizes must be at least
// 1, since put writes at the cursor without a check.
VtScreen::VtScreen(int rows, int cols) : rows_(rows), cols_(cols), grid_(size_t(rows) * cols) {}

// Only the background of the pen survives an erase. Blanks that need reverse video or underline
// must therefore be written as spaces, and output that erases them instead fails the comparison.
VtCell VtScreen::erased() const {
    VtCell c;
    c.bg = pen_.bg;
    return c;
}

void VtScreen::put(uint32_t ch) {
    // A character in the last column leaves the cursor there, and the wrap waits for the next one.
    // With 80 columns the 81st character lands in column 0 of the next row. Nothing scrolls: on
    // the last row it starts over on that same row.
    if (wrap_pending_) {
        wrap_pending_ = false;
        col_ = 0;
        if (row_ + 1 < rows_) ++row_;
    }
    VtCell c = pen_;
    c.ch = ch;
    grid_[row_ * cols_ + col_] = c;
    last_ = ch;
    if (col_ + 1 < cols_) ++col_;
    else wrap_pending_ = true;
}

void VtScreen::sgr(const std::vector<int>& p) {
    if (p.empty()) {
        pen_ = VtCell();
        return;
    }
    for (size_t i = 0; i < p.size(); ++i) {
        int n = p[i];
        if (n == 0) pen_ = VtCell();
        else if (n == 1) pen_.bold = true;
        else if (n == 22) pen_.bold = false;
        else if (n == 5) pen_.blink = true;
        else if (n == 25) pen_.blink = false;
        else if (n == 7) pen_.reverse = true;
        else if (n == 27) pen_.reverse = false;
        else if (n == 4) pen_.underline = true;
        else if (n == 24) pen_.underline = false;
        else if (n >= 30 && n <= 37) pen_.fg = n - 30;
        else if (n >= 40 && n <= 47) pen_.bg = n - 40;
        else if (n >= 90 && n <= 97) pen_.fg = n - 90 + 8;
        else if (n >= 100 && n <= 107) pen_.bg = n - 100 + 8;
        else if ((n == 38 || n == 48) && i + 4 < p.size() && p[i + 1] == 2) {
            // The bit above the 24 colour bits keeps direct colours apart from ANSI numbers, so
            // black is 0x1000000 and not colour 0. 170;85;0 becomes 0x1AA5500.
            uint32_t rgb =
                0x1000000u | uint32_t(p[i + 2]) << 16 | uint32_t(p[i + 3]) << 8 | p[i + 4];
            (n == 38 ? pen_.fg : pen_.bg) = rgb;
            // Skips the 2 and the three colour values, which would otherwise be read as SGR codes
            // of their own.
            i += 4;
        } else {
            unknown_ += "SGR " + std::to_string(n) + ";";
        }
    }
}

void VtScreen::csi(const std::string& params, char final, bool private_mode, bool space) {
    std::vector<int> p;
    std::string num;
    bool any = false;
    // The added semicolon closes the last number, so "5;10" gives 5 and 10. A number left out
    // counts as 0.
    for (char c : params + ";") {
        if (c == ';') {
            p.push_back(num.empty() ? 0 : atoi(num.c_str()));
            num.clear();
        } else {
            num.push_back(c);
            any = true;
        }
    }
    if (!any && params.empty()) p.clear();
    // Missing and zero parameters both take the default, so a bare H means 1;1, the top left cell.
    auto arg = [&](size_t i, int def) { return i < p.size() && p[i] > 0 ? p[i] : def; };
    if (private_mode) {
        int mode = arg(0, 0);
        // Mode 1049 is only remembered as a flag; the grid is neither swapped nor cleared. Mode 1,
        // the cursor keys, has no effect on the screen and is accepted silently.
        if (mode == 25) cursor_visible_ = final == 'h';
        else if (mode == 1049) alternate_ = final == 'h';
        else if (mode != 1) unknown_ += "?" + params + final;
        return;
    }
    if (space && final == 'q') {
        cursor_style_ = arg(0, 0);
        return;
    }
    wrap_pending_ = false;
    switch (final) {
    case 'H':
        row_ = arg(0, 1) - 1;
        col_ = arg(1, 1) - 1;
        break;
    case 'G': col_ = arg(0, 1) - 1; break;
    case 'C': col_ += arg(0, 1); break;
    case 'J':
        // Clears the whole grid whatever the parameter or cursor position. The clear string of the
        // test caps homes the cursor first, so there it comes to the same thing.
        for (VtCell& c : grid_) c = erased();
        break;
    case 'K':
        for (int col = col_; col < cols_; ++col) grid_[row_ * cols_ + col] = erased();
        break;
    case 'X':
        for (int i = 0; i < arg(0, 1) && col_ + i < cols_; ++i)
            grid_[row_ * cols_ + col_ + i] = erased();
        break;
    case 'b':
        // The count comes on top of the character already written: a run of 80 is one character
        // and then 79b. Going through put makes the copies move the cursor and wrap like ordinary
        // text.
        for (int i = 0; i < arg(0, 1); ++i) put(last_);
        break;
    case 'm': sgr(p); break;
    default: unknown_ += "CSI " + params + final + ";";
    }
    // Only the upper edges need a check, since arg gives at least 1 and H and G so cannot go below
    // 0. Moving right by 5 from column 78 of 80 stops at 79.
    if (row_ >= rows_) row_ = rows_ - 1;
    if (col_ >= cols_) col_ = cols_ - 1;
}

void VtScreen::feed(const std::string& bytes) {
    size_t i = 0;
    while (i < bytes.size()) {
        unsigned char c = bytes[i];
        if (c == 0x1B && i + 1 < bytes.size() && bytes[i + 1] == '[') {
            size_t j = i + 2;
            bool private_mode = j < bytes.size() && bytes[j] == '?';
            if (private_mode) ++j;
            std::string params;
            while (j < bytes.size() && ((bytes[j] >= '0' && bytes[j] <= '9') || bytes[j] == ';'))
                params += bytes[j++];
            bool space = j < bytes.size() && bytes[j] == ' ';
            if (space) ++j;
            if (j >= bytes.size()) break;
            csi(params, bytes[j], private_mode, space);
            i = j + 1;
        } else if (c == 0x1B && i + 1 < bytes.size() &&
                   (bytes[i + 1] == '=' || bytes[i + 1] == '>')) {
            i += 2;  // keypad modes
        } else if (c == 0x1B) {
            unknown_ += "ESC;";
            ++i;
        } else if (c == '\r') {
            col_ = 0;
            wrap_pending_ = false;
            ++i;
        } else if (c == '\n') {
            // Moves down only and keeps the column; a return to column 0 needs its own CR.
            if (row_ + 1 < rows_) ++row_;
            wrap_pending_ = false;
            ++i;
        } else if (c < 0x20) {
            unknown_ += "C0 " + std::to_string(c) + ";";
            ++i;
        } else {
            size_t pos = i;
            uint32_t cp = 0;
            // Works on a copy of the position, so a bad byte is noted and skipped alone and
            // reading goes on with the byte after it.
            if (!utf8_next(bytes, &pos, &cp)) {
                unknown_ += "bad UTF-8;";
                ++i;
                continue;
            }
            put(cp);
            i = pos;
        }
    }
}
