// Menu texts (menu/text/menu_text.h) read from and written to strings, for
// the tests and the fuzz target.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "menu/text/menu_text.h"

struct StringSource {
    const std::string* text;
    size_t at = 0;
};
TextIn string_text_in(StringSource* source);
TextOut string_text_out(std::string* text, bool utf8);
// The report's lines as UTF-8 into lines (null: dropped).
TextReport string_report(std::vector<std::string>* lines);
