// Directory searches (interrupt 21h, ah=4Eh and 4Fh) in the host folder of
// the current directory of C:. The search lives in the record's reserved
// bytes, as on DOS: the pattern in its 11-character form, the folders flag,
// and the place reached in the folder's entries, taken in name order.
#include <sys/stat.h>

#include <algorithm>
#include <dirent.h>
#include <string>
#include <vector>

#include "pc/sim/cp865.h"
#include "pc/sim/dos_names.h"
#include "pc/sim/sim_state.h"

namespace {

enum { PATTERN_AT = 0, FOLDERS_AT = 11, NEXT_AT = 12 };

// "NAME.EXT" as 8 + 3 characters, "*" filled up with "?" and the rest blank.
void fcb_form(const std::string& name, char out[11]) {
    size_t dot = name.find('.');
    std::string parts[2] = {name.substr(0, dot),
                            dot == std::string::npos ? "" : name.substr(dot + 1)};
    size_t widths[2] = {8, 3};
    int at = 0;
    for (int p = 0; p < 2; p++) {
        size_t i = 0;
        for (; i < widths[p] && i < parts[p].size() && parts[p][i] != '*'; i++)
            out[at + i] = parts[p][i];
        char fill = i < parts[p].size() && parts[p][i] == '*' ? '?' : ' ';
        for (; i < widths[p]; i++) out[at + i] = fill;
        at += (int)widths[p];
    }
}

bool matches(const char pattern[11], const char name[11]) {
    for (int i = 0; i < 11; i++)
        if (pattern[i] != '?' && pattern[i] != name[i]) return false;
    return true;
}

struct Found {
    std::string name;  // DOS name, upper case
    bool folder;
    bool read_only;
    uint32_t size;
};

// The entries DOS sees: host names that are DOS names as they stand.
std::vector<Found> entries(const SimPc& pc) {
    std::vector<Found> out;
    DIR* dir = opendir(pc.options.dir.c_str());
    if (!dir) return out;
    while (dirent* entry = readdir(dir)) {
        std::string host = entry->d_name, bytes, upper;
        if (host == "." || host == "..") continue;
        if (!utf8_to_cp865(host, &bytes) || !sim_dos_name(bytes, &upper)) continue;
        std::string same = bytes;
        for (char& c : same)
            if (c >= 'a' && c <= 'z') c = (char)(c - 'a' + 'A');
        if (same != upper) continue;  // longer than 8.3: not seen by DOS
        struct stat st;
        if (stat((pc.options.dir + "/" + host).c_str(), &st) != 0) continue;
        if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) continue;
        out.push_back({upper, S_ISDIR(st.st_mode) != 0, !(st.st_mode & S_IWUSR),
                       S_ISREG(st.st_mode) ? (uint32_t)st.st_size : 0});
    }
    closedir(dir);
    std::sort(out.begin(), out.end(),
              [](const Found& a, const Found& b) { return a.name < b.name; });
    // Case twins show once, as DOS has one name for them.
    out.erase(std::unique(out.begin(), out.end(),
                          [](const Found& a, const Found& b) { return a.name == b.name; }),
              out.end());
    return out;
}

int16_t search(DosFind* found) {
    SimPc& pc = sim_pc();
    if (pc.state->drive != 2 || pc.options.dir.empty()) return -1;
    const char* pattern = reinterpret_cast<const char*>(found->reserved + PATTERN_AT);
    bool folders = found->reserved[FOLDERS_AT] != 0;
    uint16_t next = (uint16_t)(found->reserved[NEXT_AT] | found->reserved[NEXT_AT + 1] << 8);
    std::vector<Found> all = entries(pc);
    for (size_t i = next; i < all.size(); i++) {
        char name[11];
        fcb_form(all[i].name, name);
        if (!matches(pattern, name) || (all[i].folder && !folders)) continue;
        found->attr = (uint8_t)((all[i].folder ? DOS_ATTR_DIRECTORY : 0) |
                                (all[i].read_only ? DOS_ATTR_READ_ONLY : 0));
        found->time = 0;
        found->date = 0;
        found->size = all[i].size;
        std::fill(found->name, found->name + sizeof found->name, 0);
        all[i].name.copy(found->name, sizeof found->name - 1);
        found->reserved[NEXT_AT] = (uint8_t)(i + 1);
        found->reserved[NEXT_AT + 1] = (uint8_t)((i + 1) >> 8);
        return 0;
    }
    return -1;
}

}  // namespace

int16_t dos_find_first(const char* pattern, uint16_t attr, DosFind* found) {
    std::string text(pattern);
    // Only the current directory is a host folder here.
    if (text.find_first_of(":\\/") != std::string::npos || text.empty()) return -1;
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = (char)(c - 'a' + 'A');
    std::fill(found->reserved, found->reserved + sizeof found->reserved, 0);
    fcb_form(text, reinterpret_cast<char*>(found->reserved + PATTERN_AT));
    found->reserved[FOLDERS_AT] = (attr & DOS_ATTR_DIRECTORY) ? 1 : 0;
    return search(found);
}

int16_t dos_find_next(DosFind* found) { return search(found); }
