/*
 * Turns facts into indented text lines and such lines back into facts, with code page 865 inside
 * and either that or UTF-8 outside. text_is_utf8 reads through the input to tell which it is, so
 * reader_start has to rewind before reader_next can take lines. The reader collects, converts and
 * cuts each line in the caller's one TextLine buffer, so a value lasts only until the next line is
 * read into it.
 */
#include "menu/text/text_lines.h"

#include "rt/text.h"

namespace {

// Indexed by key both in writing and in reading, so the order here must follow the KEY_ numbers.
const char* const keywords[] = {"",          "heading", "colours", "item",   "text",
                                "directory", "command", "wait",    "submenu"};

// Code page 865 from 80h on, as Unicode.
const uint16_t upper_half[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00A4,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// Gives the number of bytes written, one to three. 9Bh is U+00F8 and becomes C3 B8; C4h is U+2500
// and becomes E2 94 80.
uint16_t put_utf8(char* out, uint8_t code) {
    if (code < 0x80) {
        out[0] = (char)code;
        return 1;
    }
    uint16_t cp = upper_half[code - 0x80];
    if (cp < 0x800) {
        out[0] = (char)(0xC0 | cp >> 6);
        out[1] = (char)(0x80 | (cp & 0x3F));
        return 2;
    }
    out[0] = (char)(0xE0 | cp >> 12);
    out[1] = (char)(0x80 | (cp >> 6 & 0x3F));
    out[2] = (char)(0x80 | (cp & 0x3F));
    return 3;
}

// Decodes one UTF-8 character of at most three bytes at text[*at] (the code
// page has nothing above them); false when the bytes are not UTF-8.
bool next_utf8(const char* text, uint16_t length, uint16_t* at, uint16_t* cp) {
    uint8_t b = (uint8_t)text[*at];
    uint16_t need, value;
    if (b < 0x80) {
        *cp = b;
        (*at)++;
        return true;
    }
    // C0h and C1h could only begin overlong forms of ASCII, so the two-byte leads start at C2h.
    if (b >= 0xC2 && b <= 0xDF) {
        need = 1;
        value = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        need = 2;
        value = b & 0x0F;
    } else {
        return false;
    }
    for (uint16_t i = 1; i <= need; i++) {
        // A character cut off by the end of the line is refused, and *at moves only on success.
        if (*at + i >= length) return false;
        uint8_t c = (uint8_t)text[*at + i];
        if ((c & 0xC0) != 0x80) return false;
        value = (uint16_t)(value << 6 | (c & 0x3F));
    }
    if ((need == 2 && value < 0x800) || (value >= 0xD800 && value <= 0xDFFF)) return false;
    *at = (uint16_t)(*at + 1 + need);
    *cp = value;
    return true;
}

int16_t code_of(uint16_t cp) {
    if (cp < 0x80) return (int16_t)cp;
    for (int16_t i = 0; i < 128; i++)
        if (upper_half[i] == cp) return (int16_t)(0x80 + i);
    return -1;
}

bool is_control(uint8_t c) { return c < 0x20 || c == 0x7F; }

// The line in place as code page 865; false for a character it lacks.
bool to_code_page(char* text, uint16_t* length) {
    // Writing over the source works because every character takes at least one byte and gives
    // exactly one, so out never passes at.
    uint16_t out = 0, at = 0, cp;
    while (at < *length) {
        if (!next_utf8(text, *length, &at, &cp)) return false;
        int16_t code = code_of(cp);
        if (code < 0) return false;
        text[out++] = (char)code;
    }
    *length = out;
    return true;
}

// The n bytes at a have no end mark. A shorter word stops the loop at its own zero, since the
// reader has already refused control characters in a; a longer one fails the last test.
bool same_word(const char* a, uint16_t n, const char* word) {
    uint16_t i = 0;
    for (; i < n; i++)
        if (word[i] != a[i]) return false;
    return word[i] == 0;
}

}  // namespace

void text_put(TextOut* out, int16_t level, int16_t key, const char* value) {
    // After one failed write the rest are skipped, so a caller need only look at failed when it is
    // done.
    if (out->failed) return;
    // Room for the worst case: 66 blanks at level 33, "directory" with its blank and two quotes
    // (12), 80 characters of three bytes, and the line end.
    char line[2 * 2 * (TEXT_MAX_DEPTH + 1) + 12 + 3 * 80 + 4];
    uint16_t n = 0;
    for (int16_t i = 0; i < 2 * level; i++) line[n++] = ' ';
    for (const char* k = keywords[key]; *k; k++) line[n++] = *k;
    uint16_t length = rt_strlen(value);
    if (length > 0) {
        line[n++] = ' ';
        // The reader strips trailing blanks and one outer pair of quotes. Quotes inside therefore
        // need no escape: the value "a" goes out as ""a"" and comes back as "a".
        bool quoted = value[0] == ' ' || value[0] == '"' || value[length - 1] == ' ';
        if (quoted) line[n++] = '"';
        for (uint16_t i = 0; i < length && i < 80; i++) {
            if (out->utf8) n = (uint16_t)(n + put_utf8(line + n, (uint8_t)value[i]));
            else line[n++] = value[i];
        }
        if (quoted) line[n++] = '"';
    }
    if (!out->utf8) line[n++] = '\r';
    line[n++] = '\n';
    if (!out->write(out->context, line, n)) out->failed = true;
}

// Pure ASCII gives false, which does no harm as it reads the same either way. The result means
// nothing when *read_failed is set.
bool text_is_utf8(TextIn* in, bool* read_failed) {
    *read_failed = !in->rewind(in->context, 0);
    char buffer[256];
    bool high = false;
    // Kept outside the read loop, as is lead, because a character may be split between two
    // buffers.
    uint16_t need = 0;  // continuation bytes still to come
    uint8_t lead = 0;
    int16_t got = 0;
    while (!*read_failed && (got = in->read(in->context, buffer, sizeof buffer)) > 0) {
        for (int16_t i = 0; i < got; i++) {
            uint8_t b = (uint8_t)buffer[i];
            if (need > 0) {
                // No overlong three-byte forms and no surrogates.
                bool second = need == 2;
                // need is 2 only at the first byte after a three-byte lead: E0h must be followed
                // by A0h to BFh, EDh by 80h to 9Fh.
                if ((b & 0xC0) != 0x80 || (second && lead == 0xE0 && b < 0xA0) ||
                    (second && lead == 0xED && b >= 0xA0))
                    return false;
                need--;
            } else if (b >= 0x80) {
                high = true;
                lead = b;
                if (b >= 0xC2 && b <= 0xDF) need = 1;
                else if (b >= 0xE0 && b <= 0xEF) need = 2;
                else return false;
            }
        }
    }
    if (got < 0) *read_failed = true;
    return high && need == 0;
}

// A start in mid-text needs the offset of a line's first byte and the number of the line before
// it: with number 7, the next line read is 8. Emptying the buffer makes next_byte read from the
// new place.
bool reader_start(LineReader* reader, TextIn* in, bool utf8, int32_t offset, int32_t number) {
    reader->utf8 = utf8;
    reader->in = in;
    reader->pos = reader->length = 0;
    reader->offset = offset;
    reader->number = number;
    reader->at_end = false;
    return in->rewind(in->context, offset);
}

// The next byte, or -1 at the end, -2 on a read failure.
static int16_t next_byte(LineReader* r) {
    if (r->pos == r->length) {
        if (r->at_end) return -1;
        int16_t got = r->in->read(r->in->context, r->buffer, sizeof r->buffer);
        if (got < 0) return -2;
        if (got == 0) {
            r->at_end = true;
            return -1;
        }
        r->pos = 0;
        r->length = (uint16_t)got;
    }
    // Counts bytes handed out, not bytes buffered, so after a line it is where the next one
    // starts. The import keeps it to find a submenu's lines again.
    r->offset++;
    return (uint8_t)r->buffer[r->pos++];
}

int16_t reader_next(LineReader* r, TextLine* line) {
    for (;;) {
        line->offset = r->offset;
        uint16_t n = 0;
        bool too_long = false;
        int16_t c = next_byte(r);
        // The DOS end-of-text character ends the text.
        if (c == -1 || c == 0x1A) return LINE_END;
        // A line too long is still read to its end. A last line without a line feed counts as a
        // line, and the call after it gives LINE_END.
        while (c >= 0 && c != '\n' && c != 0x1A) {
            if (n < sizeof line->value) line->value[n++] = (char)c;
            else too_long = true;
            c = next_byte(r);
        }
        if (c == -2) return LINE_READ_FAILED;
        // Text before the 1Ah on the same line still counts; dropping the rest of the buffer makes
        // the next call end.
        if (c == 0x1A) {
            r->at_end = true;
            r->pos = r->length;
        }
        r->number++;
        line->number = r->number;
        if (too_long) return LINE_TOO_LONG;
        if (n > 0 && line->value[n - 1] == '\r') n--;
        if (r->utf8 && !to_code_page(line->value, &n)) return LINE_BAD_CHAR;
        uint16_t indent = 0;
        while (indent < n && line->value[indent] == ' ') indent++;
        // Skipped lines are already counted, so reported numbers match the file. A comment must
        // still convert to the code page, but may hold tabs and other control characters.
        if (indent == n || line->value[indent] == '#') continue;
        if (line->value[indent] == '\t') return LINE_BAD_INDENT;
        for (uint16_t i = 0; i < n; i++)
            if (is_control((uint8_t)line->value[i])) return LINE_BAD_CHAR;
        // Two blanks a level, two levels a menu depth: six blanks give level 3, a fact of an item
        // at depth 1.
        if (indent % 2) return LINE_BAD_INDENT;
        line->level = (int16_t)(indent / 2);
        uint16_t end = indent;
        while (end < n && line->value[end] != ' ') end++;
        // An unknown word is no failure here: the line comes back as LINE_OK and the caller must
        // look at the key.
        line->key = KEY_UNKNOWN;
        for (int16_t k = KEY_HEADING; k < KEY_UNKNOWN; k++)
            if (same_word(line->value + indent, (uint16_t)(end - indent), keywords[k]))
                line->key = k;
        // The value: after one blank; trailing blanks go unless it is quoted.
        uint16_t from = end < n ? (uint16_t)(end + 1) : n;
        while (n > from && line->value[n - 1] == ' ') n--;
        // Two characters at least, or a lone quote would serve as both ends.
        if (n - from >= 2 && line->value[from] == '"' && line->value[n - 1] == '"') {
            from++;
            n--;
        }
        uint16_t length = (uint16_t)(n - from);
        // Source and target overlap in the same buffer. The closing zero fits even when the line
        // filled it, because from is at least 1.
        rt_memmove(line->value, line->value + from, length);
        line->value[length] = 0;
        line->value_length = length;
        return LINE_OK;
    }
}
