// The language on Linux: the locale's variables in their order, and --lang
// over them in vako and vakosim, handed to the programs as LANG=EN.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "host/common/language.h"
#include "host/vako/options.h"
#include "host/vakosim/options.h"
#include "texts/texts.h"

namespace {

const uint8_t NO = TEXTS_NORWEGIAN, EN = TEXTS_ENGLISH;
// The tools name the languages by the programs' numbers for them.
static_assert(int(LANGUAGE_NORWEGIAN) == int(TEXTS_NORWEGIAN) &&
                  int(LANGUAGE_ENGLISH) == int(TEXTS_ENGLISH),
              "the host's language numbers are the texts' own");

// What the tool gives the programs, they take as the same language, and the
// tool's own texts follow it.
TEST(Language, TheProgramsAndTheToolAgree) {
    for (uint8_t language : {NO, EN}) {
        SimOptions sim;
        give_language(&sim, language);
        const char* lang = nullptr;
        for (const std::string& v : sim.environment)
            if (v.rfind("LANG=", 0) == 0) lang = v.c_str() + 5;
        EXPECT_EQ(texts_language_of(lang), language);
        EXPECT_EQ(language_given(sim), language);
    }
}

TEST(Language, TheLocaleVariablesInTheirOrder) {
    struct Case {
        const char *language, *lc_all, *lc_messages, *lang;
        uint8_t want;
    } cases[] = {
        {nullptr, nullptr, nullptr, nullptr, NO},
        {nullptr, nullptr, nullptr, "C", NO},
        {nullptr, nullptr, nullptr, "C.UTF-8", NO},
        {nullptr, nullptr, nullptr, "POSIX", NO},
        {nullptr, nullptr, nullptr, "nb_NO.UTF-8", NO},
        {nullptr, nullptr, nullptr, "nn_NO", NO},
        {nullptr, nullptr, nullptr, "no_NO", NO},
        {nullptr, nullptr, nullptr, "en_US.UTF-8", EN},
        {nullptr, nullptr, nullptr, "de_DE@euro", EN},
        {nullptr, nullptr, "en_GB.UTF-8", "nb_NO.UTF-8", EN},
        {nullptr, "nb_NO.UTF-8", "en_GB.UTF-8", "en_US", NO},
        {"en_US:nb", "nb_NO.UTF-8", nullptr, "nb_NO", EN},
        {"nb:en", nullptr, nullptr, "en_US.UTF-8", NO},
        {"", "", "", "en_US.UTF-8", EN},  // empty is unset
        {nullptr, "C", nullptr, "en_US.UTF-8", NO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language ? c.language : "-") + " " +
                     (c.lc_all ? c.lc_all : "-") + " " + (c.lc_messages ? c.lc_messages : "-") +
                     " " + (c.lang ? c.lang : "-"));
        EXPECT_EQ(language_of_locale(c.language, c.lc_all, c.lc_messages, c.lang), c.want);
    }
}

// --lang wins over the locale, in vako and in vakosim; the programs then find
// LANG=EN in their environment for English and no LANG for Norwegian.
TEST(Language, TheOptionOverTheLocale) {
    const char* saved = getenv("LANG");
    std::string saved_lang = saved ? saved : "";
    unsetenv("LANGUAGE");
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    struct Case {
        const char* locale;
        std::vector<std::string> args;
        bool ok;
        uint8_t want;
    } cases[] = {
        {"en_US.UTF-8", {}, true, EN},
        {"nb_NO.UTF-8", {}, true, NO},
        {"en_US.UTF-8", {"--lang", "no"}, true, NO},
        {"C", {"--lang=en"}, true, EN},
        {"C", {"--lang", "de"}, false, NO},
        {"C", {"--lang"}, false, NO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + (c.args.empty() ? "" : c.args[0]));
        setenv("LANG", c.locale, 1);
        std::vector<std::string> vako_args = {"vako"}, sim_args = {"vakosim", "vakomain"};
        for (const std::string& a : c.args) {
            vako_args.push_back(a);
            // vakosim's options take their values apart only.
            if (a.rfind("--lang=", 0) == 0) {
                sim_args.push_back("--lang");
                sim_args.push_back(a.substr(7));
            } else {
                sim_args.push_back(a);
            }
        }
        std::vector<char*> vako_argv, sim_argv;
        for (std::string& a : vako_args) vako_argv.push_back(&a[0]);
        for (std::string& a : sim_args) sim_argv.push_back(&a[0]);
        VakoOptions vako;
        RunnerOptions sim;
        std::string error;
        ASSERT_EQ(parse_vako_options((int)vako_argv.size(), vako_argv.data(), &vako, &error), c.ok);
        ASSERT_EQ(parse_runner_options((int)sim_argv.size(), sim_argv.data(), &sim, &error), c.ok);
        if (!c.ok) continue;
        EXPECT_EQ(vako.language, c.want);
        EXPECT_EQ(sim.language, c.want);
        std::vector<std::string> want_env;
        if (c.want == EN) want_env.push_back("LANG=EN");
        EXPECT_EQ(sim.sim.environment, want_env);
    }
    if (saved) setenv("LANG", saved_lang.c_str(), 1);
    else unsetenv("LANG");
}

}  // namespace
