// Terminal bytes to BIOS key words, one table; time between the bytes is
// part of each case, so the lone-Esc rule is tested without a clock.
#include "host/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include "pc/sim/key_names.h"
#include "test_caps.h"

namespace {

// Feeds bursts of terminal bytes, with the time between them given as numbers, to a KeyDecoder and
// compares the events that come out with the expected keys, pastes and clicks. The steps of a row
// go to one decoder, so bytes left undecided by one feed are still there for the next. Two
// overloads of names turn the events and the expectations into the same spelling, and a mismatch
// then reads as key names. The smaller tests after the table check the remaining wait and which of
// two equal sequences wins.
const int kTimeout = 50;

// One call of feed. Empty bytes stand for a poll that found no input: only the time moves on,
// which is how a waiting Esc gets decided.
struct Step {
    // A std::string rather than a C string, so that a row can hold a NUL byte by giving the
    // length, as "\0d" with length 2 does.
    std::string bytes;
    int elapsed_ms;  // since the step before
};

struct Case {
    const char* what;
    std::vector<Step> steps;
    // An empty list means that no event may come out, as for an Esc that is still waiting.
    std::vector<std::string> keys;    // key names of the key scripts, or words as 0x1E00
    // Last and with a default, so that only the Latin-1 rows need to name it.
    Charset charset = Charset::utf8;  // the locale's encoding of typed text
};

// Keys by their names; pasted characters as "paste:" and the character;
// clicks as "click:" and the button (0 left, 1 right) at column,row.
std::string names(const std::vector<InputEvent>& events) {
    std::string s;
    for (const InputEvent& e : events) {
        // The blank goes between names only, so no events give an empty string, equal to that of
        // an empty expectation.
        s += s.empty() ? "" : " ";
        // A key event carries a BIOS key word, a pasted one a character. The character is first
        // turned into the key that types it, so both can be spelled by sim_key_name. What is
        // neither is written as a click.
        if (e.kind == InputKind::key) s += sim_key_name(e.word);
        else if (e.kind == InputKind::pasted)
            s += "paste:" + sim_key_name(sim_key_for_char(uint8_t(e.word)));
        else
            s += "click:" + std::to_string(e.word) + "@" + std::to_string(e.col) + "," +
                 std::to_string(e.row);
    }
    return s;
}

std::string names(const std::vector<std::string>& keys) {
    std::string s;
    for (const std::string& k : keys) {
        uint16_t w = 0;
        s += s.empty() ? "" : " ";
        // Clicks are copied unchanged, so a row must spell them exactly as the other overload
        // builds them, for example "click:0@10,5".
        if (k.compare(0, 6, "click:") == 0) {
            s += k;
            continue;
        }
        // The name after the six characters of "paste:" is looked up and spelled again. An unknown
        // name fails the test but does not stop it.
        if (k.compare(0, 6, "paste:") == 0) {
            EXPECT_TRUE(sim_key_by_name(k.substr(6), &w)) << k;
            s += "paste:" + sim_key_name(w);
            continue;
        }
        // Base 16 lets stoul accept the 0x prefix, so "0x1E00" becomes that word. It serves keys
        // that are easier to give as scan code and character than by name.
        if (k.compare(0, 2, "0x") == 0) w = uint16_t(std::stoul(k, nullptr, 16));
        else EXPECT_TRUE(sim_key_by_name(k, &w)) << k;
        // Going through the word gives the spelling sim_key_name uses, whichever way the row wrote
        // the key.
        s += sim_key_name(w);
    }
    return s;
}

}  // namespace

// The time of a step passes before its bytes are read. With a timeout of 50, an Esc is still open
// after 49 ms and is given as a key at 50. When "[B" then comes after 150 ms, the Esc has already
// gone out, and the two bytes are swallowed as the rest of a cursor key instead of being typed.
// This holds once only: a second "[B" is text. Letters that cannot continue a sequence, such as
// "Bx", are typed even when late.
TEST(KeyDecoder, TerminalSequencesToKeyWords) {
    // Some literals are cut before a "b" or "c" because a hex escape would take that letter as
    // another digit. An octal escape ends after three digits, so "\0331" is Esc and 1. In older
    // mouse reports each byte is its value plus 32: blank, * and % are 32, 42 and 37, thus button
    // 0 at column 10, row 5. In the newer form a code of 24 is the left button with modifier bits
    // 8 and 16, and code 2, the right button, becomes click 1.
    const Case cases[] = {
        {"cursor keys, both modes",
         {{"\033[A\033OB\033[C\033OD", 0}},
         {"Up", "Down", "Right", "Left"}},
        {"Home and End variants",
         {{"\033[H\033OH\033[1~\033[7~\033[F\033OF\033[4~\033[8~", 0}},
         {"Home", "Home", "Home", "Home", "End", "End", "End", "End"}},
        {"Ins Del PgUp PgDn",
         {{"\033[2~\033[3~\033[5~\033[6~", 0}},
         {"Ins", "Del", "PgUp", "PgDn"}},
        {"F1 to F4, xterm, VT220 and console",
         {{"\033OP\033[12~\033[[C\033OS", 0}},
         {"F1", "F2", "F3", "F4"}},
        {"F5 to F10",
         {{"\033[15~\033[17~\033[18~\033[19~\033[20~\033[21~", 0}},
         {"F5", "F6", "F7", "F8", "F9", "F10"}},
        {"Tab, Shift+Tab, Enter, Backspace",
         {{"\t\033[Z\r\177\b", 0}},
         {"Tab", "ShiftTab", "Enter", "Backspace", "Backspace"}},
        {"Alt+X as Esc x, either case", {{"\033x\033X", 0}}, {"AltX", "AltX"}},
        {"typed text", {{"Ab1 ", 0}}, {"A", "b", "1", " "}},
        {"Norwegian letters in UTF-8 to code page 865",
         {{"\xC3\xA6\xC3\xB8\xC3\xA5\xC3\x86\xC3\x98\xC3\x85", 0}},
         {"\xC3\xA6", "\xC3\xB8", "\xC3\xA5", "\xC3\x86", "\xC3\x98", "\xC3\x85"}},
        {"a UTF-8 letter split between reads", {{"\xC3", 0}, {"\xB8", 3}}, {"\xC3\xB8"}},
        {"a sequence split between reads", {{"\033[", 0}, {"2", 2}, {"1~", 2}}, {"F10"}},
        {"lone Esc decided by the timeout", {{"\033", 0}, {"", kTimeout}}, {"Esc"}},
        {"Esc not yet decided before the timeout", {{"\033", 0}, {"", kTimeout - 1}}, {}},
        {"Esc, then a key after the timeout",
         {{"\033", 0}, {"\033[A", kTimeout + 5}},
         {"Esc", "Up"}},
        {"Esc then x after the timeout is not Alt+X", {{"\033", 0}, {"x", kTimeout}}, {"Esc", "x"}},
        {"two Esc presses", {{"\033\033", 0}, {"", kTimeout}}, {"Esc", "Esc"}},
        {"an unfinished sequence at the timeout", {{"\033[", 0}, {"", kTimeout}}, {"Esc"}},
        {"unknown sequences are dropped whole", {{"\033[1;5A\033[99~a", 0}}, {"a"}},
        {"characters outside code page 865 are dropped",
         {{"\xE2\x82\xAC"
           "b",
           0}},
         {"b"}},
        {"bytes that are not UTF-8 are dropped",
         {{"\xFF\x80"
           "c",
           0}},
         {"c"}},
        {"a NUL byte is not Ctrl-Break", {{std::string("\0d", 2), 0}}, {"d"}},
        // A slow link: the rest of a key after its Esc was given is no text.
        {"Esc, then [B late", {{"\033", 0}, {"", kTimeout}, {"[B", 100}}, {"Esc"}},
        {"Esc, then [B late, no poll between", {{"\033", 0}, {"[B", kTimeout + 100}}, {"Esc"}},
        {"Esc, then OB late", {{"\033", 0}, {"OB", kTimeout + 1}}, {"Esc"}},
        {"Esc, then [15~ late", {{"\033", 0}, {"[15~b", kTimeout * 3}}, {"Esc", "b"}},
        {"Esc [ , then B late", {{"\033[", 0}, {"B", kTimeout + 1}}, {"Esc"}},
        {"Esc [1;, then 5A late", {{"\033[1;", 0}, {"5A", kTimeout + 1}}, {"Esc"}},
        {"Esc, then [ and B in pieces, in time",
         {{"\033", 0}, {"", kTimeout}, {"[", 500}, {"B", 10}},
         {"Esc"}},
        {"Esc, then a late [ alone is typed",
         {{"\033", 0}, {"[", kTimeout}, {"", kTimeout}},
         {"Esc", "["}},
        {"Esc, then other letters late are typed",
         {{"\033", 0}, {"Bx", kTimeout + 1}},
         {"Esc", "B", "x"}},
        {"Esc [1, then 1 late, then ~ late again",
         {{"\033[1", 0}, {"", kTimeout}, {"1", 10}, {"", kTimeout}, {"~c", 10}},
         {"Esc", "c"}},
        {"Esc, then [1 late, then 5~ late again",
         {{"\033", 0}, {"", kTimeout}, {"[1", 10}, {"", kTimeout}, {"5~", 10}},
         {"Esc"}},
        {"the console's Esc [ [, then A late", {{"\033[[", 0}, {"", kTimeout}, {"A", 10}}, {"Esc"}},
        {"the console's Esc [ [, then A late, no poll between",
         {{"\033[[", 0}, {"Ab", kTimeout + 1}},
         {"Esc", "b"}},
        {"a late rest is only taken once",
         {{"\033", 0}, {"[B", kTimeout}, {"[B", 10}},
         {"Esc", "[", "B"}},
        // Bracketed paste: characters, never keys.
        {"a paste",
         {{"\033[200~Ab\r\n\t\033[A\xC3\xB8\033[201~c", 0}},
         {"paste:A", "paste:b", "paste:[", "paste:A", "paste:\xC3\xB8", "c"}},
        {"a paste in pieces, its end mark split",
         {{"\033[200", 0}, {"~N", 10}, {"\033[20", 300}, {"1~\r", 300}},
         {"paste:N", "Enter"}},
        // Mouse reports: presses of the left and right button only.
        {"left and right presses",
         {{"\033[<0;10;5M\033[<2;80;25M\033[<0;300;1M", 0}},
         {"click:0@10,5", "click:1@80,25", "click:0@300,1"}},
        {"a press with Shift, Alt or Ctrl held is a press",
         {{"\033[<4;3;4M\033[<24;5;6M", 0}},
         {"click:0@3,4", "click:0@5,6"}},
        {"releases, middle button, motion, wheel and extra buttons do nothing",
         {{"\033[<0;10;5m\033[<2;10;5m\033[<1;3;3M\033[<32;4;4M\033[<35;4;4M"
           "\033[<64;5;5M\033[<65;5;5M\033[<128;1;1Ma",
           0}},
         {"a"}},
        {"reports that are not whole are dropped, never typed",
         {{"\033[<0;10M\033[<;1;1M\033[<0;0;5M\033[<0;5;5;1M\033[<0;5;5Hb", 0}},
         {"b"}},
        {"a report split between reads", {{"\033[<0;1", 0}, {"0;5M", 10}}, {"click:0@10,5"}},
        {"a report cut at its Esc", {{"\033", 0}, {"[<2;7;8M", 10}}, {"click:1@7,8"}},
        {"a report whose rest is late", {{"\033[<0;1", 0}, {"0;5Mx", kTimeout + 1}}, {"Esc", "x"}},
        {"a report after its late Esc", {{"\033", 0}, {"", kTimeout}, {"[<0;10;5M", 100}}, {"Esc"}},
        // The older form: button code, column and row as bytes 32 above.
        {"older reports: left, right, release, wheel",
         {{"\033[M *%\033[M\"!\"\033[M#AB\033[M`AB", 0}},
         {"click:0@10,5", "click:1@1,2"}},
        {"an older report split between reads", {{"\033[M ", 0}, {"*%", 10}}, {"click:0@10,5"}},
        {"an older report whose rest is late", {{"\033[M ", 0}, {"", kTimeout}, {"AB", 10}}, {}},
        {"an older report whose rest is late, no poll between",
         {{"\033[M", 0}, {" ABc", kTimeout + 1}},
         {"c"}},
        {"an older report cut short, then a key",
         {{"\033[M ", 0}, {"\033[A", kTimeout + 1}},
         {"Up"}},
        {"an older report after its late Esc", {{"\033", 0}, {"[M#AB", kTimeout + 1}}, {"Esc"}},
        // Alt and a key: Esc and the character in one burst is the BIOS's
        // Alt word for the key (scan code, character 0), never Esc and a key.
        {"Alt+A, Alt+Shift+A, Alt+z", {{"\033a\033A\033z", 0}}, {"0x1E00", "0x1E00", "0x2C00"}},
        {"Alt with the top row: 1, 0, - and =",
         {{"\0331\0330\033-\033=", 0}},
         {"0x7800", "0x8100", "0x8200", "0x8300"}},
        {"Alt+Space keeps its blank; Alt+[ alone waits as a sequence would",
         {{"\033 ", 0}, {"\033[", 0}, {"", kTimeout}},
         {"0x3920", "Esc"}},
        {"Alt+\xC3\xB8 is the key right of L, Alt+\xC3\xA6 the next",
         {{"\033\xC3\xB8\033\xC3\xA6", 0}},
         {"0x2700", "0x2800"}},
        {"Alt and a UTF-8 letter split between reads", {{"\033\xC3", 0}, {"\xA5", 3}}, {"0x1A00"}},
        {"Alt and a character no key types does nothing",
         {{"\033\xE2\x82\xAC"
           "b",
           0}},
         {"b"}},
        {"Esc and a letter in separate bursts stay two keys",
         {{"\033", 0}, {"", kTimeout}, {"a", 1}},
         {"Esc", "a"}},
        {"Esc before Enter, Tab or Esc stays Esc",
         {{"\033\r\033\t\033\033", 0}, {"", kTimeout}},
         {"Esc", "Enter", "Esc", "Tab", "Esc", "Esc"}},
        // A terminal whose Meta sets the eighth bit (xterm without mode
        // 1036) sends Alt+X as the letter \xC3\xB8: it stays that letter.
        {"8-bit meta's Alt+X is the letter it makes", {{"\xC3\xB8", 0}}, {"\xC3\xB8"}},
        // Ctrl and a letter: the PC's word for it; Ctrl+C and Ctrl+\ are no
        // signals but keys.
        {"Ctrl+C, Ctrl+\\, Ctrl+Z, Ctrl+L",
         {{"\x03\x1C\x1A\x0C", 0}},
         {"0x2E03", "0x2B1C", "0x2C1A", "0x260C"}},
        // A Latin-1 locale: typed letters are single bytes.
        {"Latin-1 letters",
         {{"\xE6\xF8\xE5\xC6\xD8\xC5", 0}},
         {"\xC3\xA6", "\xC3\xB8", "\xC3\xA5", "\xC3\x86", "\xC3\x98", "\xC3\x85"},
         Charset::latin1},
        {"Latin-1: C1 bytes are no characters",
         {{"\x85\x9B"
           "c",
           0}},
         {"c"},
         Charset::latin1},
        {"Latin-1: Alt+\xC3\xB8 and 8-bit meta's \xC3\xB8",
         {{"\033\xF8\xF8", 0}},
         {"0x2700", "\xC3\xB8"},
         Charset::latin1},
        {"Latin-1: a paste",
         {{"\033[200~\xE5r\033[201~", 0}},
         {"paste:\xC3\xA5", "paste:r"},
         Charset::latin1},
    };
    // Only the key sequences are taken from here; the charset comes from the row.
    TermCaps caps = plain_caps();
    for (const Case& c : cases) {
        // A new decoder for each row, since some rows end with bytes still waiting. The Esc left
        // open at 49 ms would otherwise join the first bytes of the next row.
        KeyDecoder d(caps.keys, kTimeout, c.charset);
        std::vector<InputEvent> got;
        // Events gather over all the steps, so a row fixes their order but not the step that gave
        // them.
        for (const Step& s : c.steps) d.feed(s.bytes, s.elapsed_ms, &got);
        EXPECT_EQ(names(got), names(c.keys)) << c.what;
    }
}

// The wait runs down by the elapsed time of each feed: 50 after the Esc, 30 after 20 ms more, and
// after another 30 ms the Esc is given out. The answer is -1 whenever nothing is pending, both
// before the first byte and after the last decision.
TEST(KeyDecoder, TellsHowLongItMayStillWait) {
    TermCaps caps = plain_caps();
    KeyDecoder d(caps.keys, kTimeout);
    std::vector<InputEvent> keys;
    EXPECT_EQ(d.wait_left_ms(), -1);
    d.feed("\033", 0, &keys);
    EXPECT_EQ(d.wait_left_ms(), kTimeout);
    // A feed without bytes must shorten the wait, not start it again, or regular polling would
    // hold the Esc back for good.
    d.feed("", 20, &keys);
    EXPECT_EQ(d.wait_left_ms(), kTimeout - 20);
    d.feed("", 30, &keys);
    EXPECT_EQ(d.wait_left_ms(), -1);
    EXPECT_EQ(names(keys), "Esc");
}

TEST(KeyDecoder, TerminfoSequencesComeFirst) {
    // A terminal whose F1 is something the common table reads otherwise.
    std::vector<KeySequence> keys = {{"\033[A", 0x3B00}};
    // Appended after the terminal's own entry, because order decides: the first match for Esc [ A
    // has to win, giving F1 (3B00h) and not Up.
    for (const KeySequence& k : common_key_sequences()) keys.push_back(k);
    KeyDecoder d(keys, kTimeout);
    std::vector<InputEvent> got;
    d.feed("\033[A", 0, &got);
    EXPECT_EQ(names(got), "F1");
}
