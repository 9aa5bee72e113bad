#include "host/vako/folder_lock.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

long lock_holder(const std::string& locks_text, unsigned long dev_major, unsigned long dev_minor,
                 unsigned long inode) {
    // A line: "1: FLOCK  ADVISORY  WRITE 4711 08:02:1234 0 EOF"; a lock someone
    // waits for has "->" after its number. The device is in hexadecimal.
    // Read with sscanf rather than streams: streams would bring the C++
    // library's locale machinery into vako, hundreds of KB of pages.
    size_t at = 0;
    while (at < locks_text.size()) {
        size_t end = locks_text.find('\n', at);
        if (end == std::string::npos) end = locks_text.size();
        std::string line = locks_text.substr(at, end - at);
        at = end + 1;
        const char* rest = std::strchr(line.c_str(), ':');
        if (rest == nullptr) continue;
        rest++;
        while (*rest == ' ') rest++;
        if (std::strncmp(rest, "->", 2) == 0) rest += 2;
        char kind[16] = "";
        long pid = 0;
        unsigned long major = 0, minor = 0, ino = 0;
        if (std::sscanf(rest, "%15s %*s %*s %ld %lx:%lx:%lu", kind, &pid, &major, &minor, &ino) != 5 ||
            std::strcmp(kind, "FLOCK") != 0)
            continue;
        if (major == dev_major && minor == dev_minor && ino == inode && pid > 0) return pid;
    }
    return 0;
}

namespace {

// The whole of /proc/locks (its size shows as 0, so it is read until the end).
std::string read_proc_locks() {
    std::string text;
    int fd = open("/proc/locks", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return text;
    char buf[4096];
    ssize_t n;
    while ((n = read(fd, buf, sizeof buf)) > 0) text.append(buf, (size_t)n);
    close(fd);
    return text;
}

}  // namespace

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
        pid = lock_holder(read_proc_locks(), major(st.st_dev), minor(st.st_dev), st.st_ino);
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
