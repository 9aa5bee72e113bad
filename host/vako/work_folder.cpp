#include "host/vako/work_folder.h"

#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <climits>

std::string home_folder() {
    const char* home = getenv("HOME");
    if (home && home[0] == '/') return home;
    const passwd* pw = getpwuid(getuid());
    return pw && pw->pw_dir && pw->pw_dir[0] == '/' ? pw->pw_dir : std::string();
}

std::string start_folder() {
    char here[PATH_MAX];
    if (getcwd(here, sizeof here)) return here;
    std::string home = home_folder();
    return home.empty() ? "/" : home;
}

bool home_relative(const std::string& directory, const std::string& home, std::string* host) {
    if (directory.empty() || directory[0] != '~') return false;
    if (directory.size() > 1 && directory[1] != '\\' && directory[1] != '/') return false;
    // No home known: no folder, and the item does not run.
    if (home.empty()) {
        host->clear();
        return true;
    }
    std::string path = home;
    for (size_t i = 1; i < directory.size(); ++i) {
        char c = directory[i] == '\\' ? '/' : directory[i];
        if (c == '/' && !path.empty() && path.back() == '/') continue;
        path += c;
    }
    if (path.size() > 1 && path.back() == '/') path.pop_back();
    *host = path.empty() ? "/" : path;
    return true;
}
