#include "host/vako/work_folder.h"

#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <climits>

#include "host/terminal/drive_map.h"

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
    // Home stands in as a drive of its own, so that its names are found as
    // a drive's are. No home known (or none there): no folder, nothing runs.
    DriveMap home_drive;
    std::string error;
    host->clear();
    if (!home.empty() && home_drive.add("Z=" + home, &error))
        home_drive.resolve(25, "\\" + directory.substr(1), host, &error);
    return true;
}
