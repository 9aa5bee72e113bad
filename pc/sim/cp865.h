// Code page 865 (the Nordic PC character set) and Unicode, both ways. Codes
// below 20h and 7Fh have their PC glyphs for display (01h is a smiling face,
// 7Fh a house); 00h shows as a blank.
#pragma once
#include <cstdint>
#include <string>

uint32_t cp865_to_unicode(uint8_t code);
// The code of a character, or -1 when code page 865 has none. ASCII, control
// characters included, maps to itself; a PC glyph maps to its code too.
int cp865_from_unicode(uint32_t cp);

void append_utf8(std::string* out, uint32_t cp);
// Code page 865 bytes as UTF-8 text: every byte as the PC shows it (glyphs,
// for screens and dumps), or with ASCII kept as it is, control characters
// included (text, for what goes to the host: commands, folder names, lines).
enum class Cp865Ascii { glyphs, text };
std::string cp865_to_utf8(const std::string& bytes, Cp865Ascii ascii = Cp865Ascii::glyphs);
// Decodes one UTF-8 character at text[*pos] and moves *pos past it; false when
// the bytes are not UTF-8.
bool utf8_next(const std::string& text, size_t* pos, uint32_t* cp);
// UTF-8 text as code page 865 bytes; false (and *bad the character) when a
// character has no code or the text is not UTF-8.
bool utf8_to_cp865(const std::string& text, std::string* out, uint32_t* bad = nullptr);
