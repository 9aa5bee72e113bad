/*
 * Builds a TermCaps from terminfo, the environment and the locale, and formats its strings later
 * on. caps_from_terminfo calls setupterm first, since the capability lookups and colour_depth read
 * curses' current terminal, cur_term. It gathers everything in a local TermCaps and copies that
 * out at the end, so a failed call leaves the caller's caps as they were. padded and format_cap
 * depend on the same cur_term and on shared static storage, so calls from several threads must not
 * overlap.
 */
#include "host/terminal/term_caps.h"

#include <curses.h>
#include <term.h>

#include <langinfo.h>
#include <locale.h>
#include <strings.h>

#include <cstdlib>
#include <cstring>

#include "pc/sim/key_names.h"

namespace {

// tigetstr gives null for a capability the terminal lacks and -1 for a name that is no string
// capability. Both become an empty string, so callers need only test empty().
std::string str_cap(const char* name) {
    char* s = tigetstr(name);
    if (!s || s == reinterpret_cast<char*>(-1)) return std::string();
    return s;
}

bool flag_cap(const char* name) { return tigetflag(name) > 0; }

// tputs hands its output function one character and no context, so padded passes the target string
// through this pointer, set just around the call.
std::string* pad_sink = nullptr;
int pad_putc(int c) {
    pad_sink->push_back(char(c));
    return c;
}

// Without a terminal set up (tests), padding marks are only taken out.
std::string strip_padding(const std::string& cap) {
    // In "ab$<5>c" the mark starts at index 2 and ends at 5, the first character outside the
    // allowed set, so the result is "abc". In "$<x>" the x comes before the '>', and the text is
    // kept.
    std::string out;
    for (size_t i = 0; i < cap.size(); ++i) {
        size_t end = cap.compare(i, 2, "$<") == 0 ? cap.find('>', i) : std::string::npos;
        if (end != std::string::npos && cap.find_first_not_of("0123456789.*/", i + 2) == end) {
            i = end;
            continue;
        }
        out.push_back(cap[i]);
    }
    return out;
}

bool names_utf8(const char* codeset) {
    return codeset && (!strcasecmp(codeset, "UTF-8") || !strcasecmp(codeset, "utf8"));
}

bool names_latin1(const char* codeset) {
    return codeset && (!strcasecmp(codeset, "ISO-8859-1") || !strcasecmp(codeset, "ISO-8859-15") ||
                       !strcasecmp(codeset, "ISO8859-1") || !strcasecmp(codeset, "ISO8859-15"));
}

// Every name used below is in the key-name table.
uint16_t named_key(const char* name) {
    uint16_t word = 0;
    sim_key_by_name(name, &word);
    return word;
}

// A NO_COLOR that is not empty wins over everything, then comes COLORTERM, then terminfo. Without
// an RGB or Tc flag, 256 colours give sixteen, as direct needs at least 0x1000000 (256 cubed). A
// missing colors number is negative and ends as none.
ColourDepth colour_depth() {
    const char* no_colour = getenv("NO_COLOR");
    if (no_colour && no_colour[0]) return ColourDepth::none;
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
    {"kf1", "F1"},        {"kf2", "F2"},        {"kf3", "F3"},     {"kf4", "F4"},
    {"kf5", "F5"},        {"kf6", "F6"},        {"kf7", "F7"},     {"kf8", "F8"},
    {"kf9", "F9"},        {"kf10", "F10"},      {"kcuu1", "Up"},   {"kcud1", "Down"},
    {"kcub1", "Left"},    {"kcuf1", "Right"},   {"khome", "Home"}, {"kend", "End"},
    {"kpp", "PgUp"},      {"knp", "PgDn"},      {"kich1", "Ins"},  {"kdch1", "Del"},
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
        {"\033[A", "Up"},
        {"\033[B", "Down"},
        {"\033[C", "Right"},
        {"\033[D", "Left"},
        {"\033OA", "Up"},
        {"\033OB", "Down"},
        {"\033OC", "Right"},
        {"\033OD", "Left"},
        {"\033[H", "Home"},
        {"\033OH", "Home"},
        {"\033[1~", "Home"},
        {"\033[7~", "Home"},
        {"\033[F", "End"},
        {"\033OF", "End"},
        {"\033[4~", "End"},
        {"\033[8~", "End"},
        {"\033[2~", "Ins"},
        {"\033[3~", "Del"},
        {"\033[5~", "PgUp"},
        {"\033[6~", "PgDn"},
        // F1 to F4 come in three dialects (xterm, VT220, the Linux console).
        {"\033OP", "F1"},
        {"\033OQ", "F2"},
        {"\033OR", "F3"},
        {"\033OS", "F4"},
        {"\033[11~", "F1"},
        {"\033[12~", "F2"},
        {"\033[13~", "F3"},
        {"\033[14~", "F4"},
        {"\033[[A", "F1"},
        {"\033[[B", "F2"},
        {"\033[[C", "F3"},
        {"\033[[D", "F4"},
        {"\033[[E", "F5"},
        {"\033[15~", "F5"},
        {"\033[17~", "F6"},
        {"\033[18~", "F7"},
        {"\033[19~", "F8"},
        {"\033[20~", "F9"},
        {"\033[21~", "F10"},
        {"\033[Z", "ShiftTab"},
        {"\033OM", "Enter"},
        {"\r", "Enter"},
        {"\n", "Enter"},
        {"\t", "Tab"},
        {"\177", "Backspace"},
        {"\b", "Backspace"},
        // Alt+X: terminals send Alt as an Esc in front of the key.
        {"\033x", "AltX"},
        {"\033X", "AltX"},
    };
    std::vector<KeySequence> keys;
    for (const Common& c : common) keys.push_back({c.bytes, named_key(c.key)});
    return keys;
}

void mouse_strings(const char* term, const std::string& xm, bool has_kmous, std::string* on,
                   std::string* off) {
    on->clear();
    off->clear();
    // XM's one parameter is 1 for on and 0 for off. One that asks for motion
    // too (modes 1002, 1003) is not taken: only presses count here.
    if (!xm.empty()) {
        // An XM that ends in h for 1 and in l for 0 gives two different strings. Equal ones would
        // mean the parameter has no effect, so nothing would switch the reports off again.
        std::string xm_on = format_cap(xm, 1), xm_off = format_cap(xm, 0);
        bool presses_only =
            xm_on.find("1006") != std::string::npos && xm_on.find("1000") != std::string::npos &&
            xm_on.find("1002") == std::string::npos && xm_on.find("1003") == std::string::npos;
        if (presses_only && !xm_off.empty() && xm_off != xm_on) {
            *on = xm_on;
            *off = xm_off;
            return;
        }
    }
    std::string name = term ? term : "";
    bool xterm_like = name.compare(0, 5, "xterm") == 0 || name.compare(0, 4, "tmux") == 0 ||
                      name.compare(0, 6, "screen") == 0;
    // An XM refused above still shows that the terminal has a mouse, so it gets the fixed strings
    // below.
    if (xm.empty() && !has_kmous && !xterm_like) return;
    // Presses and releases (1000), reported in the SGR form (1006); off in
    // the other order.
    *on = "\033[?1000h\033[?1006h";
    *off = "\033[?1006l\033[?1000l";
}

void meta_esc_strings(const char* term, std::string* on, std::string* off) {
    on->clear();
    off->clear();
    if (!term || strncmp(term, "xterm", 5) != 0) return;
    // Saved (XTSAVE) before it is set, restored after (XTRESTORE): the
    // user's own setting comes back.
    *on = "\033[?1036s\033[?1036h";
    *off = "\033[?1036r";
}

// setlocale changes the whole process, so no other thread may depend on LC_CTYPE meanwhile. The
// old name is copied because the next setlocale may overwrite its buffer.
Charset locale_charset() {
    // The codeset of the user's locale, with the programs' own left as it was.
    std::string before = setlocale(LC_CTYPE, nullptr);
    const char* set = setlocale(LC_CTYPE, "");
    Charset charset = Charset::ascii;
    if (set) {
        // nl_langinfo describes the locale in force now, so the codeset is judged before the old
        // locale is put back.
        const char* codeset = nl_langinfo(CODESET);
        if (names_utf8(codeset)) charset = Charset::utf8;
        else if (names_latin1(codeset)) charset = Charset::latin1;
        setlocale(LC_CTYPE, before.c_str());
        return charset;
    }
    // A locale that is not installed: its name is all there is to go on.
    const char* names[] = {getenv("LC_ALL"), getenv("LC_CTYPE"), getenv("LANG")};
    for (const char* name : names) {
        // The first variable that is set and not empty decides alone. LC_ALL=de_DE, with no
        // codeset, gives ascii even when LANG names UTF-8.
        if (!name || !name[0]) continue;
        const char* dot = strchr(name, '.');
        std::string codeset = dot ? std::string(dot + 1, strcspn(dot + 1, "@")) : std::string();
        if (names_utf8(codeset.c_str())) return Charset::utf8;
        if (names_latin1(codeset.c_str())) return Charset::latin1;
        return Charset::ascii;
    }
    return Charset::ascii;
}

std::string padded(const std::string& cap) {
    if (cap.find("$<") == std::string::npos) return cap;
    if (!cur_term) return strip_padding(cap);
    std::string out;
    pad_sink = &out;
    tputs(cap.c_str(), 1, pad_putc);
    pad_sink = nullptr;
    return out;
}

std::string format_cap(const std::string& cap, int a) {
    if (cap.empty()) return cap;
    // tiparm returns a buffer that its next call may reuse. The result is a copy, so two formatted
    // strings can be held side by side, as mouse_strings does.
    const char* s = tiparm(cap.c_str(), a);
    return s ? padded(s) : "";
}

std::string format_cap(const std::string& cap, int a, int b) {
    if (cap.empty()) return cap;
    const char* s = tiparm(cap.c_str(), a, b);
    return s ? padded(s) : "";
}

bool caps_from_terminfo(int fd, TermCaps* caps, std::string* error) {
    int status = 0;
    // Read again (tests do): the terminal read before is let go.
    TERMINAL* before = cur_term;
    // With a status pointer setupterm returns an error for an unknown terminal; with null it would
    // print a message and exit the program.
    if (setupterm(nullptr, fd, &status) != OK) {
        const char* term = getenv("TERM");
        *error = std::string("no terminfo entry for TERM=") + (term ? term : "(unset)");
        return false;
    }
    // setupterm may hand back the terminal that was already current. Freeing it then would leave
    // cur_term pointing at released memory.
    if (before && before != cur_term) del_curterm(before);
    TermCaps c;
    // Parameterised strings keep their padding until they are formatted.
    c.cup = str_cap("cup");
    c.hpa = str_cap("hpa");
    c.cuf = str_cap("cuf");
    c.ech = str_cap("ech");
    c.rep = str_cap("rep");
    c.cursor_style = str_cap("Ss");
    c.cursor_style_reset = padded(str_cap("Se"));
    c.clear = padded(str_cap("clear"));
    c.el = padded(str_cap("el"));
    c.smcup = padded(str_cap("smcup"));
    c.rmcup = padded(str_cap("rmcup"));
    c.civis = padded(str_cap("civis"));
    c.cnorm = padded(str_cap("cnorm"));
    c.smkx = padded(str_cap("smkx"));
    c.rmkx = padded(str_cap("rmkx"));
    c.sgr0 = padded(str_cap("sgr0"));
    c.smacs = padded(str_cap("smacs"));
    c.rmacs = padded(str_cap("rmacs"));
    c.acsc = str_cap("acsc");
    c.paste_on = padded(str_cap("BE"));
    c.paste_off = padded(str_cap("BD"));
    // Without the string that ends it, bracketed paste would stay on once started, so it is not
    // offered at all.
    if (c.paste_off.empty()) c.paste_on.clear();
    mouse_strings(getenv("TERM"), str_cap("XM"), !str_cap("kmous").empty(), &c.mouse_on,
                  &c.mouse_off);
    meta_esc_strings(getenv("TERM"), &c.meta_esc_on, &c.meta_esc_off);
    c.bce = flag_cap("bce");
    c.blink = !str_cap("blink").empty();
    c.colours = colour_depth();
    c.charset = locale_charset();
    // The renderer cannot do without these two. hpa, cuf, ech and rep may be empty: it checks for
    // that and falls back on cup or on writing the cells out.
    if (c.cup.empty() || c.clear.empty()) {
        *error = "the terminal cannot place the cursor (terminfo has no cup or clear)";
        return false;
    }
    // Terminfo's own sequences first: they decide where a dialect differs.
    for (const TerminfoKey& k : kTerminfoKeys) {
        std::string bytes = str_cap(k.cap);
        if (!bytes.empty()) c.keys.push_back({bytes, named_key(k.key)});
    }
    // Nothing is filtered here, so bytes that terminfo named already can occur twice; a lookup has
    // to take the first match for terminfo to decide.
    for (const KeySequence& k : common_key_sequences()) c.keys.push_back(k);
    *caps = c;
    return true;
}
