#include "host/terminal/glyphs.h"

#include "pc/sim/cp865.h"

namespace {

struct Utf8Table {
    std::string utf8[256];
    Utf8Table() {
        for (int code = 0; code < 256; ++code)
            utf8[code] = cp865_to_utf8(std::string(1, char(code)));
    }
};

// Code page 865 shapes that the line-drawing set has, by the set's letter.
// Double and mixed lines share the single line's letter: the set has only
// one weight.
struct LineShape {
    uint8_t codes[4];
    char letter;
};
const LineShape kLineShapes[] = {
    {{0xC4, 0xCD, 0, 0}, 'q'},       {{0xB3, 0xBA, 0, 0}, 'x'},
    {{0xDA, 0xC9, 0xD5, 0xD6}, 'l'}, {{0xBF, 0xBB, 0xB8, 0xB7}, 'k'},
    {{0xC0, 0xC8, 0xD4, 0xD3}, 'm'}, {{0xD9, 0xBC, 0xBE, 0xBD}, 'j'},
    {{0xC3, 0xCC, 0xC6, 0xC7}, 't'}, {{0xB4, 0xB9, 0xB5, 0xB6}, 'u'},
    {{0xC2, 0xCB, 0xD1, 0xD2}, 'w'}, {{0xC1, 0xCA, 0xCF, 0xD0}, 'v'},
    {{0xC5, 0xCE, 0xD8, 0xD7}, 'n'}, {{0xB0, 0xB1, 0xB2, 0}, 'a'},
    {{0xDB, 0, 0, 0}, '0'},          {{0xF8, 0, 0, 0}, 'f'},
    {{0xF1, 0, 0, 0}, 'g'},          {{0xF9, 0xFA, 0, 0}, '~'},
    {{0xF3, 0, 0, 0}, 'y'},          {{0xF2, 0, 0, 0}, 'z'},
    {{0xE3, 0, 0, 0}, '{'},          {{0x04, 0, 0, 0}, '`'},
    {{0x18, 0x1E, 0, 0}, '-'},       {{0x19, 0x1F, 0, 0}, '.'},
    {{0x1A, 0x10, 0, 0}, '+'},       {{0x1B, 0x11, 0, 0}, ','},
};

char line_letter(uint8_t code) {
    for (const LineShape& s : kLineShapes)
        for (uint8_t c : s.codes)
            if (c && c == code) return s.letter;
    return 0;
}

// The terminal's byte for a letter of the line-drawing set; 0 when its acsc
// does not list the letter.
char terminal_line_byte(const std::string& acsc, char letter) {
    for (size_t i = 0; i + 1 < acsc.size(); i += 2)
        if (acsc[i] == letter) return acsc[i + 1];
    return 0;
}

// Plain ASCII for 80h to FFh, one cell each: letters lose their accents (ae
// and o-slash become their first letter), lines and corners become - | +.
const char kAsciiHigh[129] =
    "CueaaaaceeeiiiAAEaAooouuyOUoLOPfaiounNao?--%%!<*"  // 80h-AFh
    "###|++++++|+++++"                                  // B0h-BFh
    "++++-++++++++-++"                                  // C0h-CFh
    "+++++++++++#####"                                  // D0h-DFh
    "asGpSsutFOOd8fen"                                  // E0h-EFh
    "=+><()/~o..vn2# ";                                 // F0h-FFh

char ascii_for(uint8_t code) {
    if (code == 0) return ' ';
    if (code >= 0x20 && code < 0x7F) return char(code);
    if (code >= 0x80) return kAsciiHigh[code - 0x80];
    switch (code) {
    case 0x10:
    case 0x1A: return '>';
    case 0x11:
    case 0x1B: return '<';
    case 0x18:
    case 0x1E: return '^';
    case 0x19:
    case 0x1F: return 'v';
    default: return '*';
    }
}

}  // namespace

const std::string& cp865_utf8(uint8_t code) {
    // Built once: the renderer asks for every cell of every frame.
    static const Utf8Table table;
    return table.utf8[code];
}

void build_glyph_table(const TermCaps& caps, GlyphTable* table) {
    bool line_set = !caps.smacs.empty() && !caps.rmacs.empty();
    for (int i = 0; i < 256; ++i) {
        uint8_t code = uint8_t(i);
        table->line_drawing[i] = false;
        if (caps.charset == Charset::utf8) {
            table->text[i] = table->plain[i] = cp865_utf8(code);
            continue;
        }
        uint32_t cp = cp865_to_unicode(code);
        if (caps.charset == Charset::latin1 && cp >= 0xA0 && cp <= 0xFF)
            table->plain[i] = std::string(1, char(cp));
        else table->plain[i] = std::string(1, ascii_for(code));
        table->text[i] = table->plain[i];
        char letter = line_letter(code);
        char byte = line_set && letter ? terminal_line_byte(caps.acsc, letter) : 0;
        // A letter the locale shows as it is stays a letter (the pound sign).
        if (byte && !(cp >= 0xA0 && table->plain[i][0] == char(cp))) {
            table->text[i] = std::string(1, byte);
            table->line_drawing[i] = true;
        }
    }
}
