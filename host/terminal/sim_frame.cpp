/*
 * Copies the PC's screen cells and cursor into a Frame, and turns a Frame into text lines.
 * frame_as_lines first finds the last row to keep with row_blank, then builds each line from the
 * plain glyphs.
 */
#include "host/terminal/sim_frame.h"

#include "pc/bios_data.h"

namespace {

bool row_blank(const Frame& f, int row, const GlyphTable& glyphs) {
    for (int col = 0; col < f.cols; ++col)
        if (glyphs.plain[cell_char(f.at(row, col))] != " ") return false;
    return true;
}

}  // namespace

Frame frame_of(const SimPc& pc) {
    Frame f;
    f.rows = pc.rows();
    f.cols = pc.cols();
    std::vector<uint8_t> raw = pc.screen_cells();
    f.cells.resize(raw.size() / 2);
    for (size_t i = 0; i < f.cells.size(); ++i) f.cells[i] = make_cell(raw[2 * i], raw[2 * i + 1]);
    const uint32_t shape = BDA_SEG * 16u + BDA_CURSOR_SHAPE;  // end line, then start line
    // Start 6 and end 7 differ by 1 and give an underline; 0 and 7 give a block.
    uint8_t end = pc.mem[shape], start = pc.mem[shape + 1];
    f.cursor_visible = !(start & 0x20);
    f.cursor_row = pc.cursor_y() - 1;
    f.cursor_col = pc.cursor_x() - 1;
    // A line or two at the bottom of the cell is the usual underline cursor;
    // anything taller shows as a block.
    f.cursor_shape = end >= start && end - start <= 2 ? CursorShape::underline : CursorShape::block;
    return f;
}

std::string frame_as_lines(const Frame& f, const GlyphTable& glyphs) {
    int last = f.rows - 1;
    while (last >= 0 && row_blank(f, last, glyphs)) --last;
    // cursor_row counts from 0, so it is also the number of rows above the cursor. With text down
    // to row 2 and the cursor on row 5, five lines go out.
    int count = last + 1 > f.cursor_row ? last + 1 : f.cursor_row;
    std::string out;
    for (int row = 0; row < count && row < f.rows; ++row) {
        std::string line;
        size_t keep = 0;
        for (int col = 0; col < f.cols; ++col) {
            const std::string& g = glyphs.plain[cell_char(f.at(row, col))];
            line += g;
            if (g != " ") keep = line.size();
        }
        line.resize(keep);
        out += line;
        out += "\r\n";
    }
    return out;
}
