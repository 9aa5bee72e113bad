// DOS names and the host files that stand for them.
#include "pc/sim/dos_names.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <map>
#include <sys/stat.h>

#include "pc/sim/cp865.h"

namespace {

bool name_char(unsigned char c) {
    if (c <= 0x20 || c == 0x7F) return false;
    return std::strchr("\"*+,/:;<=>?[\\]|", c) == nullptr;
}

// cut: DOS's own parsing cuts long parts; a host name must fit as it is.
bool normalise(const std::string& name, std::string* upper, bool cut) {
    size_t dot = name.find('.');
    std::string base = name.substr(0, dot);
    std::string ext = dot == std::string::npos ? std::string() : name.substr(dot + 1);
    if (base.empty() || ext.find('.') != std::string::npos) return false;
    for (unsigned char c : base + ext)
        if (!name_char(c)) return false;
    if (base.size() > 8 || ext.size() > 3) {
        if (!cut) return false;
        base.resize(std::min<size_t>(base.size(), 8));
        ext.resize(std::min<size_t>(ext.size(), 3));
    }
    std::string out = ext.empty() ? base : base + "." + ext;
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = (char)(c - 'a' + 'A');
    *upper = out;
    return true;
}

}  // namespace

bool sim_dos_name(const std::string& name, std::string* upper) {
    return normalise(name, upper, true);
}

namespace {

// False for a name the host has no entry under.
bool host_kind(const std::string& path, HostKind* kind) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) {
        // A link that leads nowhere still holds its name.
        if (lstat(path.c_str(), &st) != 0) return false;
        *kind = HostKind::other;
        return true;
    }
    *kind = S_ISREG(st.st_mode)   ? HostKind::file
            : S_ISDIR(st.st_mode) ? HostKind::folder
                                  : HostKind::other;
    return true;
}

}  // namespace

namespace {

// The host stamps a change with its coarse clock (or finer), so a folder whose
// change time lies before the coarse clock's current tick gets a later time
// at its next change: what is found in it now may be kept until its time
// moves. One changed within the current tick may change again and keep its
// time, so nothing found in it is kept. Where the stamps have no fraction of
// a second (FAT keeps 2-second steps), the tick is taken as 2 seconds.
const int64_t coarse_stamps_ns = 2 * 1000000000LL;

int64_t ns_of(const struct timespec& t) { return (int64_t)t.tv_sec * 1000000000LL + t.tv_nsec; }

// Whether the answers kept for the folder still hold; drops them when not.
// keep: answers found now may be kept. small: the folder's entries fill no
// more than one block of the disk (about a hundred names), so reading them
// all is faster than trying spellings.
void check_folder(SimPc& pc, bool* keep, bool* small) {
    SimNameIndex& index = pc.state->names;
    struct stat st;
    *keep = *small = false;
    if (stat(pc.options.dir.c_str(), &st) != 0) {
        index.spelled.clear();
        index.listed = false;
        index.folder_mtime_ns = -1;
        return;
    }
    *small = st.st_size <= 4096;
    int64_t mtime = ns_of(st.st_mtim);
    if (mtime == index.folder_mtime_ns && st.st_ino == index.folder_inode) {
        *keep = true;
        return;
    }
    index.spelled.clear();
    index.listed = false;
    index.folder_mtime_ns = -1;
    struct timespec now;
    bool fine = st.st_mtim.tv_nsec != 0;
    clock_gettime(fine ? CLOCK_REALTIME_COARSE : CLOCK_REALTIME, &now);
    if (fine ? mtime >= ns_of(now) : ns_of(now) - mtime <= coarse_stamps_ns) return;
    index.folder_mtime_ns = mtime;
    index.folder_inode = st.st_ino;
    *keep = true;
}

// Every host entry of the folder that a DOS name stands for, under any other
// spelling than its upper-case one: the first in byte order for each name.
void list_folder(SimPc& pc, std::map<std::string, std::string>* spelled) {
    DIR* dir = opendir(pc.options.dir.c_str());
    if (!dir) return;
    while (dirent* entry = readdir(dir)) {
        const char* name = entry->d_name;
        // Longer than 8.3 even with every character two or three bytes long.
        if (std::strlen(name) > 36) continue;
        std::string host = name, bytes, dos;
        if (!utf8_to_cp865(host, &bytes) || !normalise(bytes, &dos, false) || dos == bytes)
            continue;
        auto at = spelled->find(dos);
        if (at == spelled->end()) (*spelled)[dos] = host;
        else if (host < at->second) at->second = host;
    }
    closedir(dir);
}

// Every case spelling of the name is tried in byte order (upper case sorts
// before lower case), so the first entry found is the first of the folder.
// Names with more letters than this are looked up in a listing instead.
const int most_letters_tried = 8;

bool try_spellings(const SimPc& pc, const std::string& exact, std::string* found) {
    size_t letters[12];
    int count = 0;
    for (size_t i = 0; i < exact.size(); i++)
        if (exact[i] >= 'A' && exact[i] <= 'Z') letters[count++] = i;
    for (uint32_t mask = 1; mask < (1u << count); mask++) {
        std::string host = exact;
        for (int b = 0; b < count; b++)
            if (mask & (1u << (count - 1 - b))) host[letters[b]] = (char)(host[letters[b]] + 32);
        struct stat st;
        if (lstat((pc.options.dir + "/" + host).c_str(), &st) == 0) {
            *found = host;
            return true;
        }
    }
    return false;
}

int letters_in(const std::string& name) {
    int count = 0;
    for (char c : name) count += c >= 'A' && c <= 'Z';
    return count;
}

// The host name that stands for the DOS name now; false when none does.
bool find_spelling(SimPc& pc, const std::string& upper, std::string* host) {
    std::string exact = cp865_to_utf8(upper);
    struct stat st;
    if (lstat((pc.options.dir + "/" + exact).c_str(), &st) == 0) {
        *host = exact;
        return true;
    }
    SimNameIndex& index = pc.state->names;
    bool keep, small;
    check_folder(pc, &keep, &small);
    auto known = index.spelled.find(upper);
    if (keep && known != index.spelled.end()) {
        *host = known->second;
        return !host->empty();
    }
    if (keep && index.listed) return false;
    std::string found;
    if (letters_in(exact) <= most_letters_tried && !small) {
        try_spellings(pc, exact, &found);
    } else {
        std::map<std::string, std::string> listing;
        list_folder(pc, &listing);
        auto at = listing.find(upper);
        if (at != listing.end()) found = at->second;
        if (keep) {
            index.spelled.swap(listing);
            index.listed = true;
        }
    }
    if (keep) index.spelled[upper] = found;
    *host = found;
    return !found.empty();
}

}  // namespace

bool sim_find_host_file(SimPc& pc, const std::string& upper, std::string* path, HostKind* kind) {
    SimNameIndex& index = pc.state->names;
    auto chosen = index.chosen.find(upper);
    if (chosen != index.chosen.end()) {
        *path = pc.options.dir + "/" + chosen->second;
        return host_kind(*path, kind);
    }
    std::string host;
    if (!find_spelling(pc, upper, &host)) {
        *path = sim_new_host_path(pc, upper);
        return false;
    }
    index.chosen[upper] = host;
    *path = pc.options.dir + "/" + host;
    return host_kind(*path, kind);
}

std::string sim_new_host_path(const SimPc& pc, const std::string& upper) {
    return pc.options.dir + "/" + cp865_to_utf8(upper);
}
