/*
 * Picks the language of the screen texts and passes it on through the simulated PC's environment.
 * On the way in, the first locale variable with a value is cut to its bare code and compared with
 * a short list. On the way out, give_language and language_given share one convention: the entry
 * LANG=EN means English, its absence Norwegian.
 */
#include "host/common/language.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

// "nb_NO.UTF-8" -> "nb", "C.UTF-8" -> "c", "en@quot" -> "en".
std::string language_code(const std::string& locale) {
    // With no separator find_first_of gives npos, and substr then keeps the whole string.
    std::string code = locale.substr(0, locale.find_first_of("_.@:"));
    for (char& c : code) c = (char)std::tolower((unsigned char)c);
    return code;
}

}  // namespace

uint8_t language_of_locale(const char* language, const char* lc_all, const char* lc_messages,
                           const char* lang) {
    const char* chosen = nullptr;
    for (const char* value : {language, lc_all, lc_messages, lang}) {
        if (value && *value) {
            chosen = value;
            break;
        }
    }
    // Nothing set gives an empty code, which the list's first entry turns into Norwegian.
    std::string code = chosen ? language_code(chosen) : std::string();
    for (const char* norwegian : {"", "nb", "nn", "no", "c", "posix"})
        if (code == norwegian) return LANGUAGE_NORWEGIAN;
    return LANGUAGE_ENGLISH;
}

uint8_t language_of_this_locale() {
    return language_of_locale(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                              std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

bool parse_lang_option(const std::string& value, uint8_t* language) {
    // A rejected value leaves *language as it was.
    if (value == "no") *language = LANGUAGE_NORWEGIAN;
    else if (value == "en") *language = LANGUAGE_ENGLISH;
    else return false;
    return true;
}

void give_language(SimOptions* sim, uint8_t language) {
    if (language == LANGUAGE_ENGLISH) sim->environment.push_back("LANG=EN");
}

uint8_t language_given(const SimOptions& sim) {
    const std::vector<std::string>& env = sim.environment;
    bool english = std::find(env.begin(), env.end(), "LANG=EN") != env.end();
    return english ? LANGUAGE_ENGLISH : LANGUAGE_NORWEGIAN;
}
