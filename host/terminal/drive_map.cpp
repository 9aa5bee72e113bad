/*
 * Translates DOS drives and directories into host paths. add and set_current fill three tables
 * indexed by drive number, and resolve reads them: it joins the current directory and the
 * requested one as a list of names, then matches these one by one against the host's folders. The
 * current directory is kept relative to the drive's root, so a mapping has to come before
 * set_current for that drive.
 */
#include "host/terminal/drive_map.h"

#include <dirent.h>
#include <limits.h>
#include <stdlib.h>
#include <strings.h>
#include <sys/stat.h>

#include <vector>

bool is_folder(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

namespace {

// "/" becomes "", so that appending "/" and a name never doubles the slash.
std::string without_trailing_slashes(std::string path) {
    while (!path.empty() && path.back() == '/') path.pop_back();
    return path;
}

// Empty names are dropped, so leading, trailing and doubled separators make no difference.
std::vector<std::string> split_names(const std::string& path) {
    std::vector<std::string> names;
    std::string name;
    for (char c : path) {
        if (c == '\\' || c == '/') {
            if (!name.empty()) names.push_back(name);
            name.clear();
        } else {
            name.push_back(c);
        }
    }
    if (!name.empty()) names.push_back(name);
    return names;
}

// The entry of folder dir that is called name, the exact name first, else
// one that differs only in case; name itself when there is none.
std::string match_name(const std::string& dir, const std::string& name) {
    struct stat st;
    // lstat does not follow links, so a link whose target is missing still counts as an exact
    // match.
    if (lstat((dir + "/" + name).c_str(), &st) == 0) return name;
    std::string found = name;
    // An empty dir is the host's root. Among several names differing only in case, the first one
    // readdir returns wins.
    if (DIR* d = opendir(dir.empty() ? "/" : dir.c_str())) {
        while (struct dirent* e = readdir(d)) {
            if (strcasecmp(e->d_name, name.c_str()) == 0) {
                found = e->d_name;
                break;
            }
        }
        closedir(d);
    }
    return found;
}

}  // namespace

DriveMap::DriveMap() {
    for (bool& m : mapped_) m = false;
    mapped_[2] = true;  // C: is the host's root
}

bool DriveMap::add(const std::string& mapping, std::string* error) {
    if (mapping.size() < 3 || mapping[1] != '=' ||
        !((mapping[0] | 0x20) >= 'a' && (mapping[0] | 0x20) <= 'z')) {
        *error = "--drive wants X=DIR, e.g. D=/mnt/data: " + mapping;
        return false;
    }
    char resolved[PATH_MAX];
    if (!realpath(mapping.c_str() + 2, resolved)) {
        *error = "--drive " + mapping + ": no such folder";
        return false;
    }
    if (!is_folder(resolved)) {
        *error = "--drive " + mapping + ": not a folder";
        return false;
    }
    int drive = (mapping[0] | 0x20) - 'a';
    root_[drive] = without_trailing_slashes(resolved);
    // The old current directory was relative to the previous root.
    current_[drive].clear();
    mapped_[drive] = true;
    return true;
}

void DriveMap::set_current(uint8_t drive, const std::string& host_dir) {
    if (drive >= 26 || !mapped_[drive]) return;
    std::string dir = without_trailing_slashes(host_dir);
    const std::string& root = root_[drive];
    // The character after the prefix must end a name: with root "/mnt/data", "/mnt/data/x" gives
    // "/x", but "/mnt/database" is ignored.
    if (dir.compare(0, root.size(), root) == 0 &&
        (dir.size() == root.size() || dir[root.size()] == '/'))
        current_[drive] = dir.substr(root.size());
}

bool DriveMap::resolve(uint8_t drive, const std::string& directory, std::string* host,
                       std::string* error) const {
    if (drive >= 26) {
        *error = "no such drive";
        return false;
    }
    if (!mapped_[drive]) {
        *error = std::string("drive ") + char('A' + drive) + ": has no folder (see --drive)";
        return false;
    }
    std::vector<std::string> names;
    bool absolute = !directory.empty() && (directory[0] == '\\' || directory[0] == '/');
    // With current directory "/a/b", "..\c" starts from a, b and ends as a, c; "\c" starts from an
    // empty list.
    if (!absolute) names = split_names(current_[drive]);
    for (const std::string& name : split_names(directory)) {
        if (name == ".") continue;
        if (name == "..") {
            // Popping stops at the empty list, which keeps the path within the drive's root.
            if (!names.empty()) names.pop_back();
            continue;
        }
        names.push_back(name);
    }
    std::string path = root_[drive];
    // Left to right, because each name is looked up in the folder matched so far. A name without a
    // match is kept as given, so true does not mean that the folder exists.
    for (const std::string& name : names) path += "/" + match_name(path, name);
    *host = path.empty() ? "/" : path;
    return true;
}
