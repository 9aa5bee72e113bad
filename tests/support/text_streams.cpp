/*
 * Adapts strings to the callback tables of the menu text code: each callback gets its string,
 * source or list back through the context pointer, so that object must outlive the stream.
 */
#include "tests/support/text_streams.h"

#include <algorithm>

#include "pc/sim/cp865.h"

namespace {

int16_t read_string(void* context, char* buffer, uint16_t count) {
    StringSource* in = static_cast<StringSource*>(context);
    // Cuts the read to what is left: 10 bytes of text at position 8 yield 2, and then 0 at the
    // end.
    size_t n = std::min<size_t>(count, in->text->size() - in->at);
    in->text->copy(buffer, n, in->at);
    in->at += n;
    return (int16_t)n;
}

bool rewind_string(void* context, int32_t offset) {
    StringSource* in = static_cast<StringSource*>(context);
    // An offset equal to the size is accepted; the next read returns 0.
    if (offset < 0 || (size_t)offset > in->text->size()) return false;
    in->at = (size_t)offset;
    return true;
}

bool append(void* context, const char* bytes, uint16_t count) {
    static_cast<std::string*>(context)->append(bytes, count);
    return true;
}

void note(void* context, const char* line) {
    if (context) static_cast<std::vector<std::string>*>(context)->push_back(cp865_to_utf8(line));
}

}  // namespace

TextIn string_text_in(StringSource* source) { return {read_string, rewind_string, source}; }
TextOut string_text_out(std::string* text, bool utf8) { return {append, text, utf8, false}; }
TextReport string_report(std::vector<std::string>* lines) { return {note, lines}; }
