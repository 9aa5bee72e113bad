// DOS names and the host files that stand for them.
#include "pc/sim/dos_names.h"

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <vector>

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
    *kind = S_ISREG(st.st_mode) ? HostKind::file : S_ISDIR(st.st_mode) ? HostKind::folder
                                                                        : HostKind::other;
    return true;
}

}  // namespace

bool sim_find_host_file(const SimPc& pc, const std::string& upper, std::string* path,
                        HostKind* kind) {
    if (pc.options.dir.empty()) return false;
    // The upper-case entry is the one chosen among case twins: no scan needed.
    std::string exact = sim_new_host_path(pc, upper);
    if (host_kind(exact, kind)) {
        *path = exact;
        return true;
    }
    DIR* dir = opendir(pc.options.dir.c_str());
    if (!dir) return false;
    std::vector<std::string> matches;
    while (dirent* entry = readdir(dir)) {
        std::string host = entry->d_name, bytes, dos;
        if (!utf8_to_cp865(host, &bytes) || !normalise(bytes, &dos, false) || dos != upper)
            continue;
        matches.push_back(host);
    }
    closedir(dir);
    // Two host entries that differ only in case (neither upper case): the first.
    std::sort(matches.begin(), matches.end());
    for (const std::string& host : matches) {
        *path = pc.options.dir + "/" + host;
        if (host_kind(*path, kind)) return true;
    }
    return false;
}

std::string sim_new_host_path(const SimPc& pc, const std::string& upper) {
    return pc.options.dir + "/" + cp865_to_utf8(upper);
}
