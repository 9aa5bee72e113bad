// Key scripts: text into steps.
#include "pc/sim/key_script.h"

#include <cstdio>

#include "pc/sim/cp865.h"
#include "pc/sim/key_names.h"

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && is_blank(s[a])) a++;
    while (b > a && is_blank(s[b - 1])) b--;
    // A text of blanks alone ends with a equal to b and gives an empty string.
    return s.substr(a, b - a);
}

std::vector<std::string> words_of(const std::string& s) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && is_blank(s[i])) i++;
        size_t start = i;
        while (i < s.size() && !is_blank(s[i])) i++;
        // Blanks at the end of the text leave i at start, and no empty word is added for them.
        if (i > start) out.push_back(s.substr(start, i - start));
    }
    return out;
}

// A dump's name becomes a file in the screens folder: no path in it.
bool good_snap_name(const std::string& name) {
    // Refusing a leading dot also keeps out "." and "..", which are folders.
    if (name.empty() || name[0] == '.') return false;
    for (char c : name)
        if (c == '/' || c == '\\' || is_blank(c)) return false;
    return true;
}

// A column or row of a click: 1 to 255.
bool cell_number(const std::string& text, int* value) {
    // Three digits at most keep v within 999, so it cannot overflow before the range is tested.
    // Leading zeros pass: "007" is 7.
    if (text.empty() || text.size() > 3) return false;
    int v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v < 1 || v > 255) return false;
    *value = v;
    return true;
}

// One line into a step; false and a message when it is not a step.
bool parse_line(const std::string& line, ScriptStep* step, std::string* message) {
    size_t i = 0;
    while (i < line.size() && is_blank(line[i])) i++;
    size_t end = i;
    while (end < line.size() && !is_blank(line[end])) end++;
    std::string verb = line.substr(i, end - i);
    // Everything after the one blank behind the verb; `type` keeps it as it is.
    std::string rest = end < line.size() ? line.substr(end + 1) : std::string();

    // The line arrives untrimmed, so blanks beyond the first one after the verb, and those at the
    // end, are typed too: "type  a" with two blanks gives the words 0x3920 and 0x1E61.
    if (verb == "type") {
        std::string bytes;
        uint32_t bad = 0;
        if (rest.empty()) {
            *message = "type needs a text";
            return false;
        }
        if (!utf8_to_cp865(rest, &bytes, &bad)) {
            char text[80];
            std::snprintf(text, sizeof text, "character U+%04X has no code in code page 865",
                          (unsigned)bad);
            *message = text;
            return false;
        }
        step->kind = ScriptStep::keys;
        for (unsigned char c : bytes) step->words.push_back(sim_key_for_char(c));
        return true;
    }
    // All names on the line go into one step, in order: "key Up Up Enter" makes a single step of
    // three words.
    if (verb == "key") {
        std::vector<std::string> names = words_of(rest);
        if (names.empty()) {
            *message = "key needs a key name";
            return false;
        }
        step->kind = ScriptStep::keys;
        for (const std::string& name : names) {
            uint16_t word = 0;
            if (!sim_key_by_name(name, &word)) {
                *message = "unknown key '" + name + "'";
                return false;
            }
            step->words.push_back(word);
        }
        return true;
    }
    if (verb == "wait") {
        step->kind = ScriptStep::wait;
        if (!sim_parse_duration(trim(rest), &step->ms)) {
            *message = "bad duration '" + trim(rest) + "' (150ms, 61s, 10m)";
            return false;
        }
        return true;
    }
    if (verb == "click" || verb == "rclick") {
        std::vector<std::string> xy = words_of(rest);
        step->kind = ScriptStep::click;
        step->button = verb == "click" ? 0 : 1;
        if (xy.size() != 2 || !cell_number(xy[0], &step->x) || !cell_number(xy[1], &step->y)) {
            *message = verb + " needs a column and a row (1-based)";
            return false;
        }
        return true;
    }
    if (verb == "snap") {
        step->kind = ScriptStep::snap;
        // Outer blanks are dropped first, so only a blank inside the name makes it bad.
        step->name = trim(rest);
        if (!good_snap_name(step->name)) {
            *message = "bad snap name '" + step->name + "'";
            return false;
        }
        return true;
    }
    *message = "unknown step '" + verb + "'";
    return false;
}

}  // namespace

// Digits followed directly by a unit in lower case: "61s" gives 61000. A missing unit, or a blank
// before it, is refused, and *ms is then left as it was.
bool sim_parse_duration(const std::string& text, uint64_t* ms) {
    size_t i = 0;
    uint64_t value = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        value = value * 10 + (uint64_t)(text[i] - '0');
        // Tested after each digit, this bound keeps both the next multiplication by ten and the
        // later one by 60000 far inside 64 bits.
        if (value > 100000000000ull) return false;
        i++;
    }
    if (i == 0) return false;
    std::string unit = text.substr(i);
    if (unit == "ms") *ms = value;
    else if (unit == "s") *ms = value * 1000;
    else if (unit == "m") *ms = value * 60000;
    else return false;
    return true;
}

// Steps gather in a local list and replace *steps only when the whole text has parsed, so a bad
// line leaves the caller's list alone. The error pointer may be null. A text without steps
// succeeds with an empty list.
bool sim_parse_script(const std::string& text, std::vector<ScriptStep>* steps, std::string* error) {
    std::vector<ScriptStep> out;
    size_t pos = 0;
    int number = 0;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        if (nl == std::string::npos) nl = text.size();
        std::string line = text.substr(pos, nl - pos);
        // After the last line this lies past the end and stops the loop; a final newline adds no
        // further line.
        pos = nl + 1;
        // Counted before blank lines and remarks are skipped, so the number in a message is the
        // line's place in the text.
        number++;
        // Without this, a line ending of CR and LF would leave the CR in the text of a type step.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string bare = trim(line);
        // Only a # that comes first, after any blanks, makes a remark; "type #1" still types it.
        if (bare.empty() || bare[0] == '#') continue;
        ScriptStep step;
        std::string message;
        if (!parse_line(line, &step, &message)) {
            if (error) *error = "line " + std::to_string(number) + ": " + message;
            return false;
        }
        out.push_back(step);
    }
    *steps = out;
    return true;
}
