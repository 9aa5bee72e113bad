// The language of the screen texts on Linux, and how the programs on the
// simulated PC are told: as on DOS, by LANG in their environment.
#pragma once
#include <cstdint>
#include <string>

#include "pc/sim/sim.h"

// The two languages, by the numbers the programs' texts have for them.
enum : uint8_t { LANGUAGE_NORWEGIAN = 0, LANGUAGE_ENGLISH = 1 };

// The locale's language, by the variables' usual order: the first of
// LANGUAGE (its first entry), LC_ALL, LC_MESSAGES and LANG that is set and not
// empty. Norwegian for nb, nn, no, C, POSIX or none; English for any other.
// The arguments are the variables' values, null when unset.
uint8_t language_of_locale(const char* language, const char* lc_all, const char* lc_messages,
                           const char* lang);
// The same from this process's environment.
uint8_t language_of_this_locale();
// The value of --lang: "no" or "en"; false for anything else.
bool parse_lang_option(const std::string& value, uint8_t* language);
// The programs on the simulated PC choose the language: LANG=EN in their
// environment for English, no LANG for Norwegian.
void give_language(SimOptions* sim, uint8_t language);
// The language give_language gave: the tool's own texts follow it.
uint8_t language_given(const SimOptions& sim);
