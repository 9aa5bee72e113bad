/*
 * Words two messages in English or Norwegian, formatting each as UTF-8 in a local buffer and
 * converting the finished text to code page 865 on return.
 */
#include "host/common/host_texts.h"

#include <cstdio>

#include "host/common/language.h"
#include "pc/sim/cp865.h"

namespace {

// UTF-8 here; every character has its code page 865 code.
std::string cp865_of(const char* utf8) {
    std::string out;
    utf8_to_cp865(utf8, &out);
    return out;
}

}  // namespace

std::string term_too_small_text(uint8_t language, int cols, int rows, int need_cols,
                                int need_rows) {
    // Sized in UTF-8 bytes, where ø takes two; the English wording has 94 fixed characters, so
    // four 32-bit numbers of at most 11 characters bring it to 138.
    char text[200];
    // Every language value other than English gets the Norwegian wording.
    if (language == LANGUAGE_ENGLISH)
        std::snprintf(text, sizeof text,
                      "The window is too small (%d x %d). The menu needs at least %d x %d "
                      "characters: make the window larger.",
                      cols, rows, need_cols, need_rows);
    else
        std::snprintf(text, sizeof text,
                      "Vinduet er for lite (%d x %d). Menyen trenger minst %d x %d tegn: gjør "
                      "vinduet større.",
                      cols, rows, need_cols, need_rows);
    return cp865_of(text);
}

std::string term_command_status_text(uint8_t language, int status) {
    // The longest English case, status -2147483648, takes 30 + 11 = 41 characters.
    char text[80];
    if (language == LANGUAGE_ENGLISH)
        std::snprintf(text, sizeof text, "The command ended with status %d", status);
    else std::snprintf(text, sizeof text, "Kommandoen endte med status %d", status);
    return cp865_of(text);
}
