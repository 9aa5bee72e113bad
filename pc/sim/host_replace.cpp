// Renames in the host folder, made as a careful Linux program makes them. DOS
// programs replace a file by moving the old one aside and renaming the new
// copy onto its name; on the host that copy then takes the old file's
// permission bits (and owner and group, when run as root), every rename is
// made durable by flushing the folder, and a file reached through a symbolic
// link is replaced beside the file the link leads to, the link staying a link.
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include "pc/sim/sim_state.h"

namespace {

std::string folder_of(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes the folder's entries (a rename, a new name) durable.
void sync_folder(const SimPc& pc, const std::string& folder) {
    if (!pc.options.durable) return;
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// Owner and group first: changing them may clear set-id bits that chmod sets.
// Should either fail, the file keeps what it was created with (0600 at most
// for a copy beside a link's file, the umask's bits for a DOS file).
bool take_settings(int fd, unsigned mode, unsigned uid, unsigned gid) {
    bool owner = geteuid() != 0 || fchown(fd, (uid_t)uid, (gid_t)gid) == 0;
    return fchmod(fd, (mode_t)(mode & 07777)) == 0 && owner;
}

bool copy_bytes(int from, int to) {
    char buf[8192];
    for (;;) {
        ssize_t got = read(from, buf, sizeof buf);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return true;
        for (ssize_t done = 0; done < got;) {
            ssize_t n = write(to, buf + done, (size_t)(got - done));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            done += n;
        }
    }
}

// The new copy at from goes in place of target (the file a link leads to):
// written whole beside it under a temporary name, flushed, given the target's
// settings, then renamed onto it. False, with target untouched, on failure.
bool replace_beside(const SimPc& pc, const std::string& from, const std::string& target) {
    struct stat st;
    if (stat(target.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    std::string temp = target + ".$$$";
    int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    unlink(temp.c_str());
    int out = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (out < 0) {
        close(in);
        return false;
    }
    bool ok = copy_bytes(in, out);
    close(in);
    if (ok) take_settings(out, st.st_mode, st.st_uid, st.st_gid);
    ok = ok && (!pc.options.durable || fsync(out) == 0);
    ok = close(out) == 0 && ok;
    if (ok) ok = rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        unlink(temp.c_str());
        return false;
    }
    sync_folder(pc, folder_of(target));
    return true;
}

}  // namespace

bool sim_rename_host_file(SimPc& pc, const std::string& upper_from, const std::string& from,
                          const std::string& upper_to, const std::string& to) {
    SimMovedFile& moved = pc.state->moved;
    struct stat st;
    if (lstat(from.c_str(), &st) != 0) return false;
    bool from_is_file = S_ISREG(st.st_mode);
    struct stat gone;
    bool replacing = from_is_file && !moved.dos_name.empty() && moved.dos_name == upper_to &&
                     lstat(moved.moved_to.c_str(), &gone) == 0;

    if (replacing && !moved.link_target.empty()) {
        // Through the link: the file it leads to gets the new contents, and
        // the link, moved aside, comes back under its name.
        if (!replace_beside(pc, from, moved.link_target)) return false;
        unlink(from.c_str());
        bool back = rename(moved.moved_to.c_str(), to.c_str()) == 0;
        sync_folder(pc, pc.options.dir);
        moved = SimMovedFile();
        return back;
    }
    if (replacing) {
        int fd = open(from.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            take_settings(fd, moved.mode, moved.uid, moved.gid);
            close(fd);
        }
    }

    SimMovedFile record;
    record.dos_name = upper_from;
    record.moved_to = to;
    if (S_ISLNK(st.st_mode)) {
        char real[PATH_MAX];
        if (!realpath(from.c_str(), real)) return false;
        record.link_target = real;
    } else if (stat(from.c_str(), &st) != 0) {
        return false;
    }
    record.mode = st.st_mode;
    record.uid = st.st_uid;
    record.gid = st.st_gid;
    if (rename(from.c_str(), to.c_str()) != 0) return false;
    sync_folder(pc, pc.options.dir);
    // A folder moved carries nothing a file would take over.
    moved = S_ISDIR(st.st_mode) ? SimMovedFile() : record;
    return true;
}
