// What is read from terminfo and the environment: padding done, never left
// in as text; NO_COLOR; the locale's character set; the mouse reports;
// ESCDELAY.
#include "host/terminal/term_caps.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include "host/terminal/key_decoder.h"

namespace {

// Sets (or with nullptr unsets) environment variables for one test.
class Env {
public:
    // The old value is copied into saved_ before the change, because setenv and unsetenv may
    // invalidate the pointer that getenv returned.
    void set(const char* name, const char* value) {
        const char* old = getenv(name);
        saved_.push_back({name, old ? old : "", old != nullptr});
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~Env() {
        // Goes backwards so that a name set twice in one test ends at its first saved value. With
        // TERM set to xterm-256color and then linux, the second entry holds xterm-256color and the
        // first holds what the user had.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->was_set) setenv(it->name.c_str(), it->value.c_str(), 1);
            else unsetenv(it->name.c_str());
        }
    }

private:
    struct Saved {
        std::string name, value;
        // Tells an unset variable from an empty one, which value alone cannot, since both are
        // saved as an empty string.
        bool was_set;
    };
    std::vector<Saved> saved_;
};

// Terminfo writes a delay as $<...>, so the opening two characters are enough to find one.
bool has_padding(const std::string& s) { return s.find("$<") != std::string::npos; }

}  // namespace

// A delay is taken out wherever it stands, also with a flag such as the slash in $<2/>. Without
// the closing bracket it is no delay and stays as text.
TEST(TermCaps, PaddingIsNeverLeftAsText) {
    EXPECT_EQ(padded("\033[H\033[J$<50>"), "\033[H\033[J");
    EXPECT_EQ(padded("\033[m\017$<2/>x"), "\033[m\017x");
    EXPECT_EQ(padded("$<no padding"), "$<no padding");
    Env env;
    env.set("TERM", "vt100");
    TermCaps caps;
    std::string error;
    ASSERT_TRUE(caps_from_terminfo(STDOUT_FILENO, &caps, &error)) << error;
    for (const std::string* s : {&caps.clear, &caps.sgr0, &caps.smacs, &caps.rmacs, &caps.cnorm})
        EXPECT_FALSE(has_padding(*s)) << *s;
    EXPECT_TRUE(has_padding(caps.cup)) << "vt100's cup has padding: the test needs it";
    // cup is kept in the caps with its padding, which is gone once format_cap has filled in the
    // position. Row 4 and column 9 count from 0, the terminal from 1, so 5;10 comes out.
    EXPECT_EQ(format_cap(caps.cup, 4, 9), "\033[5;10H");
}

TEST(TermCaps, ColoursCharsetAndKeysFromTheEnvironment) {
    struct Case {
        const char* term;
        // nullptr unsets NO_COLOR and "" sets it to nothing. Both leave the colours on, as the
        // third case shows; "1" turns them off.
        const char* no_colour;
        const char* locale;
        ColourDepth colours;
        Charset charset;
    };
    const Case cases[] = {
        {"xterm-256color", nullptr, "C.UTF-8", ColourDepth::sixteen, Charset::utf8},
        {"xterm-256color", "1", "C.UTF-8", ColourDepth::none, Charset::utf8},
        {"xterm-256color", "", "C", ColourDepth::sixteen, Charset::ascii},
        {"xterm", nullptr, "C", ColourDepth::eight, Charset::ascii},
        {"xterm-mono", nullptr, "C.UTF-8", ColourDepth::none, Charset::utf8},
        {"vt220", nullptr, "C", ColourDepth::none, Charset::ascii},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so its destructor puts the environment back before the next
        // case starts.
        Env env;
        env.set("TERM", c.term);
        env.set("NO_COLOR", c.no_colour);
        // Cleared so that a value from the shell that runs the tests cannot affect the expected
        // colour depth.
        env.set("COLORTERM", nullptr);
        // LC_ALL overrides LC_CTYPE and LANG, so those two can stay as they are.
        env.set("LC_ALL", c.locale);
        TermCaps caps;
        std::string error;
        ASSERT_TRUE(caps_from_terminfo(STDOUT_FILENO, &caps, &error)) << error;
        EXPECT_EQ(caps.colours, c.colours)
            << c.term << " NO_COLOR=" << (c.no_colour ? c.no_colour : "(unset)");
        EXPECT_EQ(caps.charset, c.charset) << c.term << " " << c.locale;
        EXPECT_FALSE(caps.smacs.empty()) << c.term;
    }
    Env env;
    env.set("TERM", "xterm-256color");
    TermCaps caps;
    std::string error;
    ASSERT_TRUE(caps_from_terminfo(STDOUT_FILENO, &caps, &error)) << error;
    EXPECT_EQ(caps.paste_on, "\033[?2004h");
    EXPECT_EQ(caps.paste_off, "\033[?2004l");
    env.set("TERM", "linux");
    // Fills the same caps a second time, so the check below also fails if the paste string of the
    // first terminal is left behind.
    ASSERT_TRUE(caps_from_terminfo(STDOUT_FILENO, &caps, &error)) << error;
    EXPECT_EQ(caps.paste_on, "") << "the console has no bracketed paste";
}

TEST(TermCaps, LocaleNamesWhenTheLocaleIsNotInstalled) {
    struct Case {
        const char* lc_all;
        const char* lang;
        Charset charset;
    };
    // The character set is read from the name alone: utf8 counts in small letters without the
    // hyphen, and a modifier such as @euro is no obstacle. In the fourth case LC_ALL names no
    // character set, yet it still wins over LANG, so the result is ascii and not utf8.
    const Case cases[] = {
        {nullptr, "nb_NO.UTF-8", Charset::utf8},
        {nullptr, "xx_YY.utf8@euro", Charset::utf8},
        {nullptr, "xx_YY.ISO-8859-1", Charset::latin1},
        {"xx_YY", "nb_NO.UTF-8", Charset::ascii},
        {nullptr, nullptr, Charset::ascii},
    };
    for (const Case& c : cases) {
        Env env;
        env.set("LC_ALL", c.lc_all);
        // LC_CTYPE ranks between LC_ALL and LANG. Left set, it would hide LANG in the cases where
        // LC_ALL is unset.
        env.set("LC_CTYPE", nullptr);
        env.set("LANG", c.lang);
        EXPECT_EQ(locale_charset(), c.charset)
            << (c.lc_all ? c.lc_all : "") << " " << (c.lang ? c.lang : "");
    }
}

TEST(TermCaps, EscDelayFromTheEnvironment) {
    struct Case {
        const char* value;
        int ms;
    };
    // Unset, empty, non-numeric and negative values all give the default of 200 ms. Zero is a
    // valid delay and is kept, while 999999 is cut to 10000.
    const Case cases[] = {{nullptr, 200}, {"", 200},   {"25", 25},       {"0", 0},
                          {"abc", 200},   {"-5", 200}, {"999999", 10000}};
    for (const Case& c : cases) {
        Env env;
        env.set("ESCDELAY", c.value);
        EXPECT_EQ(esc_delay_from_env(), c.ms) << (c.value ? c.value : "(unset)");
    }
}

TEST(TermCaps, MouseReportsWhereTheTerminalHasThem) {
    // A terminfo string with one parameter: 1 ends it in h, which turns the modes on, and another
    // value ends it in l, which turns them off. One string thus gives both on and off.
    const std::string xterm_sgr = "\033[?1006;1000%?%p1%{1}%=%th%el%;";
    const std::string with_motion = "\033[?1006;1003%?%p1%{1}%=%th%el%;";
    // The modes are turned off in the opposite order to that in which they were turned on.
    const std::string fixed_on = "\033[?1000h\033[?1006h", fixed_off = "\033[?1006l\033[?1000l";
    struct Case {
        const char* term;
        std::string xm;
        bool kmous;
        std::string on, off;
    };
    // Either the name or kmous can be enough for the fixed strings: screen and xterm-mono get them
    // without kmous, and some-terminal gets them through kmous alone. With neither, as for linux
    // and vt220, both strings are empty.
    const Case cases[] = {
        {"xterm-256color", xterm_sgr, true, "\033[?1006;1000h", "\033[?1006;1000l"},
        // Motion reports are not wanted: the plain press modes instead.
        {"xterm-1003", with_motion, true, fixed_on, fixed_off},
        {"tmux-256color", "", true, fixed_on, fixed_off},
        {"screen", "", false, fixed_on, fixed_off},
        {"xterm-mono", "", false, fixed_on, fixed_off},
        {"some-terminal", "", true, fixed_on, fixed_off},
        {"linux", "", false, "", ""},
        {"vt220", "", false, "", ""},
        {nullptr, "", false, "", ""},
    };
    for (const Case& c : cases) {
        // Filled beforehand so that a case expecting empty strings passes only if the call really
        // clears them.
        std::string on = "stale", off = "stale";
        mouse_strings(c.term, c.xm, c.kmous, &on, &off);
        const char* term = c.term ? c.term : "(unset)";
        EXPECT_EQ(on, c.on) << term;
        EXPECT_EQ(off, c.off) << term;
    }
    // From the terminfo entries themselves.
    Env env;
    TermCaps caps;
    std::string error;
    env.set("TERM", "xterm-256color");
    ASSERT_TRUE(caps_from_terminfo(STDOUT_FILENO, &caps, &error)) << error;
    EXPECT_EQ(caps.mouse_on, "\033[?1006;1000h");
    env.set("TERM", "vt100");
    // Reuses the caps filled for xterm-256color, so mouse_on must be emptied here and not just
    // left alone.
    ASSERT_TRUE(caps_from_terminfo(STDOUT_FILENO, &caps, &error)) << error;
    EXPECT_EQ(caps.mouse_on, "");
}

TEST(TermCaps, MetaSendsEscOnlyOnAnXterm) {
    // The user's setting saved and restored around ours; other terminals
    // send Esc for Alt already, or do not know the mode.
    const char* terms[] = {"xterm", "xterm-256color", "tmux-256color", "rxvt-unicode",
                           "linux", "vt220",          nullptr};
    for (const char* term : terms) {
        std::string on = "stale", off = "stale";
        meta_esc_strings(term, &on, &off);
        // The name is tested for null first, since a std::string cannot be made from a null
        // pointer. A prefix is enough, so xterm-256color counts as an xterm.
        bool xterm = term && std::string(term).compare(0, 5, "xterm") == 0;
        // The save (s) has to come before the set (h); otherwise the value that r later brings
        // back would be ours and not the user's.
        EXPECT_EQ(on, xterm ? "\033[?1036s\033[?1036h" : "") << (term ? term : "(unset)");
        EXPECT_EQ(off, xterm ? "\033[?1036r" : "") << (term ? term : "(unset)");
    }
}
