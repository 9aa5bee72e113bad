#include "host/vako/system_settings.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

namespace {

std::string trimmed(const std::string& text) {
    size_t a = text.find_first_not_of(" \t\r"), b = text.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string() : text.substr(a, b - a + 1);
}

}  // namespace

bool parse_system_settings(const std::string& text, SystemSettings* settings, std::string* error) {
    // Read line by line without the C++ library's streams, whose locale
    // machinery would cost vako more memory than all the rest of it.
    size_t start = 0;
    // Blank and comment lines are counted too, so the number matches what an editor shows.
    for (int number = 1; start < text.size(); ++number) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        // The comment is cut off before the line is split, so a value cannot hold a #. Trimming
        // also drops the carriage return of a DOS line end.
        line = trimmed(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        size_t eq = line.find('=');
        // Without an = the whole line is the name and the value is empty, so a bare "locked" is
        // refused below.
        std::string name = trimmed(line.substr(0, eq));
        std::string value = eq == std::string::npos ? std::string() : trimmed(line.substr(eq + 1));
        std::string where = "line " + std::to_string(number) + ": ";
        if (name == "locked" && (value == "no" || value == "yes" || value == "login")) {
            settings->locked = value == "yes"     ? LockedFor::everyone
                               : value == "login" ? LockedFor::logins
                                                  : LockedFor::nobody;
        } else if (name == "locked") {
            *error = where + "locked is no, yes or login, not \"" + value + "\"";
            return false;
        } else if (name == "menus" && !value.empty() && value[0] == '/') {
            settings->menus = value;
        } else if (name == "menus") {
            *error = where + "menus wants an absolute folder";
            return false;
        } else {
            *error = where + "unknown setting \"" + name + "\"";
            return false;
        }
    }
    return true;
}

bool read_system_settings(const std::string& path, SystemSettings* settings, std::string* error) {
    struct stat st;
    bool found = stat(path.c_str(), &st) == 0;
    if (!found && errno == ENOENT) return true;
    // Only a regular file is opened, since fopen on a named pipe could wait for a writer without
    // end.
    FILE* in = found && S_ISREG(st.st_mode) ? std::fopen(path.c_str(), "r") : nullptr;
    if (!in) {
        *error = "cannot read " + path;
        return false;
    }
    std::string text;
    char buf[512];
    for (size_t got; (got = std::fread(buf, 1, sizeof buf, in)) > 0;) text.append(buf, got);
    // fread returns 0 at the end and on failure alike. A file read in part could lack its locked
    // line, so it is refused.
    bool read = !std::ferror(in);
    std::fclose(in);
    if (!read) {
        *error = "cannot read " + path;
        return false;
    }
    if (parse_system_settings(text, settings, error)) return true;
    *error = path + " " + *error;
    return false;
}
