#include "host/terminal/term_caps.h"

#include <curses.h>
#include <term.h>

#include <cstdlib>
#include <cstring>

#include "pc/sim/key_names.h"

namespace {

std::string str_cap(const char* name) {
    char* s = tigetstr(name);
    if (!s || s == reinterpret_cast<char*>(-1)) return std::string();
    return s;
}

bool flag_cap(const char* name) { return tigetflag(name) > 0; }

// Every name used below is in the key-name table.
uint16_t named_key(const char* name) {
    uint16_t word = 0;
    sim_key_by_name(name, &word);
    return word;
}

ColourDepth colour_depth() {
    const char* colorterm = getenv("COLORTERM");
    if (colorterm && (!strcmp(colorterm, "truecolor") || !strcmp(colorterm, "24bit")))
        return ColourDepth::direct;
    if (flag_cap("RGB") || flag_cap("Tc")) return ColourDepth::direct;
    int colours = tigetnum("colors");
    if (colours >= 0x1000000) return ColourDepth::direct;
    if (colours >= 16) return ColourDepth::sixteen;
    if (colours >= 8) return ColourDepth::eight;
    return ColourDepth::none;
}

// Terminfo's names of the keys the programs use.
struct TerminfoKey {
    const char* cap;
    const char* key;
};
const TerminfoKey kTerminfoKeys[] = {
    {"kf1", "F1"},     {"kf2", "F2"},     {"kf3", "F3"},    {"kf4", "F4"},
    {"kf5", "F5"},     {"kf6", "F6"},     {"kf7", "F7"},    {"kf8", "F8"},
    {"kf9", "F9"},     {"kf10", "F10"},   {"kcuu1", "Up"},  {"kcud1", "Down"},
    {"kcub1", "Left"}, {"kcuf1", "Right"}, {"khome", "Home"}, {"kend", "End"},
    {"kpp", "PgUp"},   {"knp", "PgDn"},   {"kich1", "Ins"}, {"kdch1", "Del"},
    {"kcbt", "ShiftTab"}, {"kbs", "Backspace"}, {"kent", "Enter"},
};

}  // namespace

std::vector<KeySequence> common_key_sequences() {
    struct Common {
        const char* bytes;
        const char* key;
    };
    static const Common common[] = {
        // Cursor keys in normal and in application mode.
        {"\033[A", "Up"}, {"\033[B", "Down"}, {"\033[C", "Right"}, {"\033[D", "Left"},
        {"\033OA", "Up"}, {"\033OB", "Down"}, {"\033OC", "Right"}, {"\033OD", "Left"},
        {"\033[H", "Home"}, {"\033OH", "Home"}, {"\033[1~", "Home"}, {"\033[7~", "Home"},
        {"\033[F", "End"}, {"\033OF", "End"}, {"\033[4~", "End"}, {"\033[8~", "End"},
        {"\033[2~", "Ins"}, {"\033[3~", "Del"}, {"\033[5~", "PgUp"}, {"\033[6~", "PgDn"},
        // F1 to F4 come in three dialects (xterm, VT220, the Linux console).
        {"\033OP", "F1"}, {"\033OQ", "F2"}, {"\033OR", "F3"}, {"\033OS", "F4"},
        {"\033[11~", "F1"}, {"\033[12~", "F2"}, {"\033[13~", "F3"}, {"\033[14~", "F4"},
        {"\033[[A", "F1"}, {"\033[[B", "F2"}, {"\033[[C", "F3"}, {"\033[[D", "F4"},
        {"\033[[E", "F5"}, {"\033[15~", "F5"}, {"\033[17~", "F6"}, {"\033[18~", "F7"},
        {"\033[19~", "F8"}, {"\033[20~", "F9"}, {"\033[21~", "F10"},
        {"\033[Z", "ShiftTab"}, {"\033OM", "Enter"},
        {"\r", "Enter"}, {"\n", "Enter"}, {"\t", "Tab"}, {"\177", "Backspace"},
        {"\b", "Backspace"},
        // Alt+X: terminals send Alt as an Esc in front of the key.
        {"\033x", "AltX"}, {"\033X", "AltX"},
    };
    std::vector<KeySequence> keys;
    for (const Common& c : common) keys.push_back({c.bytes, named_key(c.key)});
    return keys;
}

std::string format_cap(const std::string& cap, int a) {
    if (cap.empty()) return cap;
    const char* s = tiparm(cap.c_str(), a);
    return s ? s : "";
}

std::string format_cap(const std::string& cap, int a, int b) {
    if (cap.empty()) return cap;
    const char* s = tiparm(cap.c_str(), a, b);
    return s ? s : "";
}

bool caps_from_terminfo(int fd, TermCaps* caps, std::string* error) {
    int status = 0;
    if (setupterm(nullptr, fd, &status) != OK) {
        const char* term = getenv("TERM");
        *error = std::string("no terminfo entry for TERM=") + (term ? term : "(unset)");
        return false;
    }
    TermCaps c;
    c.cup = str_cap("cup");
    c.hpa = str_cap("hpa");
    c.cuf = str_cap("cuf");
    c.ech = str_cap("ech");
    c.rep = str_cap("rep");
    c.cursor_style = str_cap("Ss");
    c.cursor_style_reset = str_cap("Se");
    c.clear = str_cap("clear");
    c.smcup = str_cap("smcup");
    c.rmcup = str_cap("rmcup");
    c.civis = str_cap("civis");
    c.cnorm = str_cap("cnorm");
    c.smkx = str_cap("smkx");
    c.rmkx = str_cap("rmkx");
    c.sgr0 = str_cap("sgr0");
    c.bce = flag_cap("bce");
    c.blink = !str_cap("blink").empty();
    c.colours = colour_depth();
    if (c.cup.empty() || c.clear.empty()) {
        *error = "the terminal cannot place the cursor (terminfo has no cup or clear)";
        return false;
    }
    // Terminfo's own sequences first: they decide where a dialect differs.
    for (const TerminfoKey& k : kTerminfoKeys) {
        std::string bytes = str_cap(k.cap);
        if (!bytes.empty()) c.keys.push_back({bytes, named_key(k.key)});
    }
    for (const KeySequence& k : common_key_sequences()) c.keys.push_back(k);
    *caps = c;
    return true;
}
