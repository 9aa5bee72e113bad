/*
 * Turns screen snapshots and the live screen of a SimPc into strings or single cells that tests
 * can compare. Columns and rows count from 1, and a snapshot position off the screen gives 0 or an
 * empty string.
 */
#include "tests/support/screens.h"

#include "pc/sim/cp865.h"

namespace {

bool on_screen(const SimSnap& s, int x, int y) {
    return x >= 1 && y >= 1 && x <= s.cols && y <= s.rows;
}

size_t cell(const SimSnap& s, int x, int y) {
    // Two bytes per cell, row by row: column 3 of row 2 at 80 columns is (80 + 2) * 2 = 164, with
    // its attribute at 165.
    return ((size_t)(y - 1) * (size_t)s.cols + (size_t)(x - 1)) * 2;
}

}  // namespace

std::string snap_row(const SimSnap& snap, int y) {
    std::string out;
    if (y < 1 || y > snap.rows) return out;
    for (int x = 1; x <= snap.cols; x++) out += (char)snap.cells[cell(snap, x, y)];
    return out;
}

uint8_t snap_char(const SimSnap& snap, int x, int y) {
    // 0 can also be a real cell value, so it does not prove that the position was off the screen.
    return on_screen(snap, x, y) ? snap.cells[cell(snap, x, y)] : 0;
}

uint8_t snap_attr(const SimSnap& snap, int x, int y) {
    return on_screen(snap, x, y) ? snap.cells[cell(snap, x, y) + 1] : 0;
}

std::string snap_text(const SimSnap& snap) {
    std::string out;
    for (int y = 1; y <= snap.rows; y++) out += snap_row(snap, y) + '\n';
    return out;
}

std::string snap_utf8(const SimSnap& snap) {
    std::string out;
    for (int y = 1; y <= snap.rows; y++) {
        // A cell may become several bytes, so byte positions in a line are not columns here as
        // they are in snap_text.
        for (int x = 1; x <= snap.cols; x++)
            append_utf8(&out, cp865_to_unicode(snap.cells[cell(snap, x, y)]));
        out += '\n';
    }
    return out;
}

std::string screen_row(const SimPc& pc, int y) {
    std::string out;
    for (int x = 1; x <= pc.cols(); x++) out += (char)pc.char_at(x, y);
    return out;
}
