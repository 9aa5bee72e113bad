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

bool sim_find_host_file(const SimPc& pc, const std::string& upper, std::string* path) {
    if (pc.options.dir.empty()) return false;
    // The upper-case file is the one chosen among case twins: no scan needed.
    struct stat st;
    std::string exact = sim_new_host_path(pc, upper);
    if (stat(exact.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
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
        std::string full = pc.options.dir + "/" + host;
        if (stat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode)) matches.push_back(host);
    }
    closedir(dir);
    if (matches.empty()) return false;
    // Two host files that differ only in case (neither upper case): the first.
    std::sort(matches.begin(), matches.end());
    *path = pc.options.dir + "/" + matches.front();
    return true;
}

std::string sim_new_host_path(const SimPc& pc, const std::string& upper) {
    return pc.options.dir + "/" + cp865_to_utf8(upper);
}
