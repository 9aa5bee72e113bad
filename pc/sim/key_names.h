// Key names of the key scripts and the BIOS key words (scan code << 8 |
// character) they stand for; the terminal front-end decodes terminal keys into
// the same words.
#pragma once
#include <cstdint>
#include <string>

// Enter Esc Tab ShiftTab Backspace Space Up Down Left Right Home End PgUp PgDn
// Ins Del F1..F10 AltX (any case), or a single character (UTF-8, code page 865).
bool sim_key_by_name(const std::string& name, uint16_t* word);
// The key word the BIOS gives for a typed character of code page 865: the
// scan code of its key on the keyboard (0 where there is none).
uint16_t sim_key_for_char(uint8_t ch);
// A readable name for a key word: "F1", "Enter", "'a'", else "0x1234".
std::string sim_key_name(uint16_t word);
