// Screen dumps read back: the characters of a row and the attribute of a
// cell, rows and columns counted from 1 as the screen does. Off the screen a
// row is empty and a cell is 0.
#pragma once
#include <cstdint>
#include <string>

#include "pc/sim/sim.h"

// Code page 865 bytes of row y.
std::string snap_row(const SimSnap& snap, int y);
uint8_t snap_char(const SimSnap& snap, int x, int y);
uint8_t snap_attr(const SimSnap& snap, int x, int y);
// The whole dump, one line a row: as code page 865 bytes, and as UTF-8 (as
// the runner's NAME.txt holds it).
std::string snap_text(const SimSnap& snap);
std::string snap_utf8(const SimSnap& snap);
// Row y of the screen as it is now, code page 865 bytes.
std::string screen_row(const SimPc& pc, int y);
