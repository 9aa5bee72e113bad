// The lines of the text form: writing one fact, reading one line back.
#pragma once
#include <stdint.h>

#include "menu/text/menu_text.h"

enum : int16_t {
    KEY_NONE = 0,  // a blank line or a comment
    KEY_HEADING,
    KEY_COLOURS,
    KEY_ITEM,  // a menu's facts
    KEY_TEXT,
    KEY_DIRECTORY,
    KEY_COMMAND,
    KEY_WAIT,
    KEY_SUBMENU,  // an item's, in order
    KEY_UNKNOWN,
};

// One fact: indented by level, the keyword, a blank and the value (none when
// value is empty), quoted when its ends need it.
void text_put(TextOut* out, int16_t level, int16_t key, const char* value);

enum : int16_t {
    LINE_OK = 0,
    LINE_END,
    LINE_TOO_LONG,
    LINE_BAD_CHAR,
    LINE_BAD_INDENT,
    LINE_READ_FAILED
};

struct TextLine {
    int32_t number;  // from 1
    int32_t offset;  // of its first byte
    int16_t level;   // indent / 2
    int16_t key;
    char value[TEXT_LINE_SIZE];  // code page 865
    uint16_t value_length;
};

struct LineReader {
    TextIn* in;
    char buffer[512];
    uint16_t pos, length;
    int32_t offset;  // of buffer[pos]
    int32_t number;  // of the last line read
    bool at_end;
    bool utf8;  // the text is UTF-8, not code page 865
};

// Whether the text is UTF-8: it has bytes above 7Fh and all of them read as
// UTF-8. (Code page 865 text with a Norwegian letter never does.)
bool text_is_utf8(TextIn* in, bool* read_failed);
// Reading from offset on, the line there having the number number + 1.
bool reader_start(LineReader* reader, TextIn* in, bool utf8, int32_t offset, int32_t number);
// The next line that is not blank or a comment.
int16_t reader_next(LineReader* reader, TextLine* line);
