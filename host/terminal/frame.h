// One picture of the PC's text screen as the terminal should show it.
#pragma once
#include <cstdint>
#include <vector>

enum class CursorShape { block, underline };

struct Frame {
    int rows = 0, cols = 0;
    std::vector<uint16_t> cells;  // character | attribute << 8, row after row
    bool cursor_visible = false;
    int cursor_row = 0, cursor_col = 0;  // 0-based
    CursorShape cursor_shape = CursorShape::underline;

    uint16_t at(int row, int col) const { return cells[row * cols + col]; }
    bool same_size(const Frame& o) const { return rows == o.rows && cols == o.cols; }
};

inline uint16_t make_cell(uint8_t ch, uint8_t attr) { return uint16_t(ch | attr << 8); }
inline uint8_t cell_char(uint16_t cell) { return uint8_t(cell & 0xFF); }
inline uint8_t cell_attr(uint16_t cell) { return uint8_t(cell >> 8); }

// A frame of rows x cols blanks in attr, cursor hidden.
Frame blank_frame(int rows, int cols, uint8_t attr);
