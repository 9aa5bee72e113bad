// The table of named keys and the scan codes of typed characters.
#include "pc/sim/key_names.h"

#include <cstdio>
#include <strings.h>

#include "pc/sim/cp865.h"

namespace {

// One table serves both directions: sim_key_by_name looks a name up without regard to case, and
// sim_key_name looks a word up and takes the first match. A word listed here is therefore shown by
// its name, 0x3920 as Space and not as a quoted blank.
struct NamedKey {
    const char* name;
    uint16_t word;
};

const NamedKey named_keys[] = {
    {"Enter", 0x1C0D},     {"Esc", 0x011B},   {"Tab", 0x0F09},  {"ShiftTab", 0x0F00},
    {"Backspace", 0x0E08}, {"Space", 0x3920}, {"Up", 0x4800},   {"Down", 0x5000},
    {"Left", 0x4B00},      {"Right", 0x4D00}, {"Home", 0x4700}, {"End", 0x4F00},
    {"PgUp", 0x4900},      {"PgDn", 0x5100},  {"Ins", 0x5200},  {"Del", 0x5300},
    {"F1", 0x3B00},        {"F2", 0x3C00},    {"F3", 0x3D00},   {"F4", 0x3E00},
    {"F5", 0x3F00},        {"F6", 0x4000},    {"F7", 0x4100},   {"F8", 0x4200},
    {"F9", 0x4300},        {"F10", 0x4400},   {"AltX", 0x2D00},
};

// Scan codes of the printable ASCII characters, 20h..7Eh, on the PC keyboard
// (the shifted character shares its key's code).
const uint8_t ascii_scan[95] = {
    0x39, 0x02, 0x28, 0x04, 0x05, 0x06, 0x08, 0x28, 0x0A, 0x0B, 0x09, 0x0D, 0x33, 0x0C, 0x34, 0x35,
    0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x27, 0x27, 0x33, 0x0D, 0x34, 0x35,
    0x03, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x07, 0x0C,
    0x29, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x29,
};

}  // namespace

uint16_t sim_key_for_char(uint8_t ch) {
    switch (ch) {
    case 0x08: return 0x0E08;
    case 0x09: return 0x0F09;
    case 0x0D: return 0x1C0D;
    case 0x1B: return 0x011B;
    // Ctrl with \ ] 6 and -, the control characters after Esc.
    case 0x1C: return 0x2B1C;
    case 0x1D: return 0x1B1D;
    case 0x1E: return 0x071E;
    case 0x1F: return 0x0C1F;
    // Both cases of a letter share the key, so only the low byte differs: 0x91 gives 0x2891 and
    // 0x92 gives 0x2892.
    case 0x91:
    case 0x92: return (uint16_t)(0x2800 | ch);  // æ Æ
    case 0x9B:
    case 0x9D: return (uint16_t)(0x2700 | ch);  // ø Ø
    case 0x86:
    case 0x8F: return (uint16_t)(0x1A00 | ch);  // å Å
    default: break;
    }
    // The table starts at 20h, hence the offset: 'A' (41h) reads entry 33, 0x1E, and gives 0x1E41.
    if (ch >= 0x20 && ch <= 0x7E) return (uint16_t)(ascii_scan[ch - 0x20] << 8 | ch);
    if (ch >= 0x01 && ch <= 0x1A) return (uint16_t)(ascii_scan['a' - 0x20 + ch - 1] << 8 | ch);
    return ch;
}

bool sim_key_by_name(const std::string& name, uint16_t* word) {
    size_t pos = 0;
    uint32_t cp = 0;
    // A name that is one whole character is settled here and never reaches the table, whose names
    // are all longer. One without a code in the code page fails at once.
    if (utf8_next(name, &pos, &cp) && pos == name.size()) {
        int code = cp865_from_unicode(cp);
        if (code <= 0) return false;
        *word = sim_key_for_char((uint8_t)code);
        return true;
    }
    for (const NamedKey& key : named_keys) {
        if (strcasecmp(key.name, name.c_str()) == 0) {
            *word = key.word;
            return true;
        }
    }
    return false;
}

std::string sim_key_name(uint16_t word) {
    for (const NamedKey& key : named_keys)
        if (key.word == word) return key.name;
    uint8_t ch = (uint8_t)word;
    // The character is shown only if typing it gives this very word. 0x1E61 becomes 'a', while
    // 0x0061 has the wrong scan code and falls through to the hex form.
    if (ch >= 0x20 && sim_key_for_char(ch) == word) {
        std::string out = "'";
        append_utf8(&out, cp865_to_unicode(ch));
        return out + "'";
    }
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%04X", word);
    return hex;
}
