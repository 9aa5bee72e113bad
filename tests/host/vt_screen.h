// A small terminal for the tests: it takes the bytes the renderer sends (the
// ECMA-48 subset of the caps in test_caps.h) and keeps the grid they make, so
// a test can compare what the terminal would show with the frame. Erasing
// fills with the pen's background colour alone, as terminals with bce do.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct VtCell {
    uint32_t ch = ' ';
    // SGR state when it was written: colours as ANSI numbers (30/40 codes and
    // 90/100 ones as 8..15) or 0x1000000 | RGB for direct colour.
    uint32_t fg = 7, bg = 0;
    bool bold = false, blink = false, reverse = false, underline = false;
};

class VtScreen {
public:
    VtScreen(int rows, int cols);
    void feed(const std::string& bytes);

    const VtCell& at(int row, int col) const { return grid_[row * cols_ + col]; }
    int cursor_row() const { return row_; }
    int cursor_col() const { return col_; }
    bool cursor_visible() const { return cursor_visible_; }
    int cursor_style() const { return cursor_style_; }
    bool alternate() const { return alternate_; }
    // Bytes the terminal did not understand (a renderer fault).
    const std::string& unknown() const { return unknown_; }

private:
    void put(uint32_t ch);
    void csi(const std::string& params, char final, bool private_mode, bool space);
    void sgr(const std::vector<int>& p);
    VtCell erased() const;

    int rows_, cols_;
    std::vector<VtCell> grid_;
    int row_ = 0, col_ = 0;
    bool wrap_pending_ = false;
    VtCell pen_;
    uint32_t last_ = ' ';
    bool cursor_visible_ = true;
    int cursor_style_ = 0;
    bool alternate_ = false;
    std::string unknown_;
};
