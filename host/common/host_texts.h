// The texts the Linux tools show themselves, around the programs' picture,
// in Norwegian and English as the programs' own. They stand on the PC's
// screen, so they come out in code page 865.
#pragma once
#include <cstdint>
#include <string>

// Shown while the terminal is smaller than the PC's screen: the terminal's
// columns and rows, then the screen's.
std::string term_too_small_text(uint8_t language, int cols, int rows, int need_cols, int need_rows);
// Beside the key prompt after a command that failed (its exit status; 127:
// not found). It shares the row with the key prompt: at most 35 columns.
std::string term_command_status_text(uint8_t language, int status);
