#include "host/vako/folder_lock.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

long lock_holder(const std::string& locks_text, unsigned long dev_major, unsigned long dev_minor,
                 unsigned long inode) {
    // A line: "1: FLOCK  ADVISORY  WRITE 4711 08:02:1234 0 EOF"; a lock someone
    // waits for has "->" after its number. The device is in hexadecimal.
    std::istringstream lines(locks_text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string number, kind, mode, access, file;
        long pid = 0;
        words >> number >> kind;
        if (kind == "->") words >> kind;
        words >> mode >> access >> pid >> file;
        unsigned long major = 0, minor = 0, ino = 0;
        if (kind != "FLOCK" || std::sscanf(file.c_str(), "%lx:%lx:%lu", &major, &minor, &ino) != 3)
            continue;
        if (major == dev_major && minor == dev_minor && ino == inode && pid > 0) return pid;
    }
    return 0;
}

bool lock_data_folder(const std::string& folder, std::string* error) {
    // The folder itself is locked, so that no lock file appears in it.
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        *error = "cannot open " + folder + ": " + std::strerror(errno);
        return false;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return true;  // fd stays open: the lock with it
    int why = errno;
    struct stat st;
    long pid = 0;
    if (why == EWOULDBLOCK && fstat(fd, &st) == 0) {
        std::ifstream in("/proc/locks");
        std::stringstream text;
        text << in.rdbuf();
        pid = lock_holder(text.str(), major(st.st_dev), minor(st.st_dev), st.st_ino);
    }
    close(fd);
    if (why != EWOULDBLOCK)
        *error = "cannot lock " + folder + ": " + std::strerror(why);
    else if (pid > 0)
        *error = folder + " is in use by another vako (process " + std::to_string(pid) + ")";
    else
        *error = folder + " is in use by another vako";
    return false;
}
