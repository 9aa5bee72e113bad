/*
 * Turns step text into a list of checked steps, and key names into the bytes to send. parse_steps
 * passes each key name through key_bytes without an output, so an unknown key is refused before
 * any step is played. The bytes themselves depend on the cursor key mode, which CursorKeyMode
 * follows in the output, so they are made when the key is sent.
 */
#include "bench/pty_steps.h"

#include <cstdlib>
#include <sstream>

namespace {

std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\n"), b = s.find_last_not_of(" \t\n");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

bool number(const std::string& s, long* out) {
    char* end = nullptr;
    *out = std::strtol(s.c_str(), &end, 10);
    // strtol stops at the first character it cannot use, so "12a" leaves end on the "a" and is
    // refused.
    return !s.empty() && *end == 0 && *out >= 0;
}

}  // namespace

bool parse_steps(const std::string& text, std::vector<PtyStep>* steps, std::string* error) {
    std::stringstream all(text);
    std::string part;
    while (std::getline(all, part, ';')) {
        part = trim(part);
        if (part.empty()) continue;
        std::stringstream words(part);
        std::string verb, arg, extra;
        words >> verb >> arg >> extra;
        PtyStep step;
        bool good = true;
        if (verb == "start" || verb == "wait") {
            step.kind = verb == "start" ? PtyStep::start : PtyStep::wait;
            // Words fill in order, so an empty arg means extra is empty too.
            good = arg.empty();
        } else if (verb == "quiet" || verb == "key" || verb == "memory") {
            step.kind = verb == "quiet" ? PtyStep::quiet
                        : verb == "key" ? PtyStep::key
                                        : PtyStep::memory;
            step.name = arg;
            good =
                !arg.empty() && extra.empty() && (verb != "key" || key_bytes(arg, false, nullptr));
        } else if (verb == "align" || verb == "sleep") {
            step.kind = verb == "align" ? PtyStep::align : PtyStep::sleep;
            good = number(arg, &step.number) && extra.empty() &&
                   (verb == "sleep" || step.number < 1000);
        } else if (verb == "idle") {
            step.kind = PtyStep::idle;
            step.name = arg;
            good = !arg.empty() && number(extra, &step.number) && step.number > 0;
        } else {
            good = false;
        }
        // Steps read before the bad one stay in *steps.
        if (!good) {
            *error = "bad step: " + part;
            return false;
        }
        steps->push_back(step);
    }
    return true;
}

void CursorKeyMode::feed(const char* data, size_t n) {
    static const std::string on = "\033[?1h", off = "\033[?1l";
    std::string s = tail_ + std::string(data, n);
    // The later sequence wins when both are present; with neither, the mode stays as it was.
    size_t a = s.rfind(on), b = s.rfind(off);
    if (a != std::string::npos && (b == std::string::npos || a > b)) application_ = true;
    if (b != std::string::npos && (a == std::string::npos || b > a)) application_ = false;
    // A longer text keeps its last 4 bytes, one short of a whole sequence: ESC [ ? ending one
    // chunk then joins 1 h from the next.
    tail_ = s.size() > on.size() ? s.substr(s.size() - (on.size() - 1)) : s;
}

bool key_bytes(const std::string& name, bool application_cursor, std::string* bytes) {
    std::string out;
    const char* arrows = "ABCD";
    const char* arrow_names[] = {"up", "down", "right", "left"};
    // "down" is index 1, so it gives ESC [ B, or ESC O B in application mode.
    for (int i = 0; i < 4; i++)
        if (name == arrow_names[i])
            out = std::string(application_cursor ? "\033O" : "\033[") + arrows[i];
    if (name == "enter") out = "\r";
    if (name == "esc") out = "\033";
    if (name == "tab") out = "\t";
    if (name == "alt-x") out = "\033x";
    // Two digits make one byte: x:1b4f gives 1B 4F, while x:1b4 is refused.
    if (name.compare(0, 2, "x:") == 0) {
        std::string hex = name.substr(2);
        if (hex.empty() || hex.size() % 2) return false;
        for (size_t i = 0; i < hex.size(); i += 2) {
            char* end = nullptr;
            std::string pair = hex.substr(i, 2);
            long v = std::strtol(pair.c_str(), &end, 16);
            if (*end) return false;
            out += (char)v;
        }
    }
    if (out.empty()) return false;
    if (bytes) *bytes = out;
    return true;
}
