/*
 * Provides the current directory of a simulated PC either as a host folder or as a
 * SimMemoryFolder; the constructor decides, and the methods that touch files branch on whether
 * memory_ is set. The host kind has inotify watches on dir/ and on the root around it. changes()
 * drains what they queued, while outside_changes() compares the root's names and sentinel contents
 * directly. clean() also discards pending notices, so a run that starts with it sees only its own
 * changes.
 */
#include "tests/support/folder.h"
#include "tests/support/host_files.h"
#include "pc/sim/dos_names.h"

#include <dirent.h>
#include <sys/inotify.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Beside dir/: files with the names the programs use, so that a name that
// escaped the current directory would hit one of them.
const char* const sentinel_names[] = {"VAKO0000.VKO", "VAKO.CFG", "VAKO.COM"};
const char sentinel_text[] = "sentinel beside the current directory\n";

// IN_ATTRIB catches permission and time changes, which leave the bytes alone, and the two move
// flags report both the old and the new name of a rename.
const uint32_t watched =
    IN_CREATE | IN_DELETE | IN_MODIFY | IN_ATTRIB | IN_MOVED_FROM | IN_MOVED_TO | IN_CLOSE_WRITE;

// Only a to z change, whatever the locale; bytes above 7Fh keep their value.
std::string upper(std::string name) {
    for (char& c : name)
        if (c >= 'a' && c <= 'z') c = (char)(c - 'a' + 'A');
    return name;
}

}  // namespace

namespace {

// A folder in memory where the host has one (tmpfs), so that the runs' file
// operations cost no disk work: the same host file code runs either way.
const char* memory_base() {
    struct stat st;
    // Creating entries in a directory takes both write and search permission.
    if (stat("/dev/shm", &st) == 0 && S_ISDIR(st.st_mode) && access("/dev/shm", W_OK | X_OK) == 0)
        return "/dev/shm";
    return "/tmp";
}

}  // namespace

// Members are initialised in the order of their declaration, so root_folder_ must stay declared
// before root_, which copies its path. For a memory folder dir_ is only a path; the directory is
// not created.
SimFolder::SimFolder(FolderPlace place)
    : memory_(place == FolderPlace::memory ? std::make_shared<SimMemoryFolder>() : nullptr),
      root_folder_("vako-fuzz", memory_base()),
      root_(root_folder_.path()) {
    dir_ = root_ + "/dir";
    if (memory_) return;
    fs::create_directory(dir_);
    for (const char* name : sentinel_names)
        std::ofstream(root_ + "/" + name, std::ios::binary) << sentinel_text;
    // The watches come after dir/ and the sentinels are in place, so the setup itself queues no
    // notices. IN_NONBLOCK lets changes() stop at an empty queue instead of waiting for the next
    // event.
    notify_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (notify_ >= 0) {
        dir_watch_ = inotify_add_watch(notify_, dir_.c_str(), watched);
        inotify_add_watch(notify_, root_.c_str(), watched);
    }
}

SimFolder::~SimFolder() {
    if (memory_) return;
    // Comes before the close because clean() still reads from notify_. root_folder_ is destroyed
    // after this body.
    clean();
    if (notify_ >= 0) close(notify_);
}

void SimFolder::attach(SimOptions* options) const {
    options->dir = dir_;
    // Null for a host folder. Otherwise the options share ownership of the same object, so it
    // stays alive as long as either side holds it.
    options->memory = memory_;
}

namespace {

// A memory folder holds DOS names only; a fixture that names a file otherwise
// would silently differ from the host folder it stands for.
std::string memory_name(const std::string& name) {
    std::string upper;
    // The DOS name must equal the plain upper-case form: "vako.cfg" passes as VAKO.CFG, while a
    // name that sim_dos_name refuses or alters ends the run.
    if (!sim_dos_name(name, &upper) || upper != dos_key(name)) {
        std::fprintf(stderr, "not a DOS name for a memory folder: %s\n", name.c_str());
        std::abort();
    }
    return upper;
}

}  // namespace

void SimFolder::clean() {
    if (memory_) {
        memory_->files.clear();
        memory_->changed.clear();
        return;
    }
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir_, ec)) {
        fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_write,
                        fs::perm_options::add, ec);
        fs::remove_all(entry.path(), ec);
    }
    // The removals queued notices of their own; this throws them away.
    changes();
}

void SimFolder::put(const std::string& name, const std::string& bytes, bool read_only) {
    if (memory_) {
        // A new object replaces any old one under the name, so whoever still holds the old file
        // keeps its old content.
        auto file = std::make_shared<SimMemoryFile>();
        file->bytes = bytes;
        file->read_only = read_only;
        file->mtime = std::time(nullptr);
        memory_->files[memory_name(name)] = file;
        // There is no inotify for a memory folder, so the change is noted by hand for changes().
        memory_->changed.insert(memory_name(name));
        return;
    }
    write_host_file(dir_ + "/" + name, bytes, read_only);
}

void SimFolder::set_mtime(const std::string& name, long seconds) {
    if (memory_) {
        auto at = memory_->files.find(memory_name(name));
        if (at != memory_->files.end()) at->second->mtime = seconds;
        return;
    }
    set_host_mtime(dir_ + "/" + name, seconds);
}

long SimFolder::mtime(const std::string& name) const {
    if (memory_) {
        auto at = memory_->files.find(memory_name(name));
        return at == memory_->files.end() ? -1 : (long)at->second->mtime;
    }
    return host_mtime(dir_ + "/" + name);
}

bool SimFolder::read(const std::string& host_name, FolderFile* file) const {
    if (memory_) {
        // Looked up exactly as given, without memory_name, so the name must already be in upper
        // case.
        auto at = memory_->files.find(host_name);
        if (at == memory_->files.end()) return false;
        file->bytes = at->second->bytes;
        file->read_only = at->second->read_only;
        return true;
    }
    std::string path = dir_ + "/" + host_name;
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return false;
    // A directory or other special entry gets a marker text, so it shows up in a comparison
    // without being read.
    file->bytes = S_ISREG(st.st_mode) ? read_host_file(path) : std::string("<not a file>");
    // Taken from the mode bits, since access() would call the file writable for root whatever its
    // mode.
    file->read_only = !(st.st_mode & S_IWUSR);
    return true;
}

FolderChanges SimFolder::changes() {
    FolderChanges out;
    if (memory_) {
        // The swap hands over the names and leaves the set empty for the next call.
        out.names.swap(memory_->changed);
        return out;
    }
    if (notify_ < 0 || dir_watch_ < 0) {
        // Without both the queue and the dir/ watch nothing is known, so the caller is told to
        // check everything.
        out.everything = out.outside = true;
        return out;
    }
    // The events are read in place through a cast, so the buffer needs their alignment.
    alignas(inotify_event) char buf[16384];
    for (;;) {
        ssize_t n = ::read(notify_, buf, sizeof buf);
        if (n <= 0) break;
        for (ssize_t at = 0; at < n;) {
            const inotify_event* e = reinterpret_cast<const inotify_event*>(buf + at);
            // Events vary in length: a fixed header, then len bytes of zero-padded name. Stepping
            // on before the tests below keeps the continue from looping on the same event.
            at += (ssize_t)sizeof(inotify_event) + e->len;
            // An overflow event belongs to no watch (its wd is -1), so it has to be caught before
            // the watches are compared.
            if (e->mask & IN_Q_OVERFLOW) {
                out.everything = out.outside = true;
                continue;
            }
            std::string name = e->len ? std::string(e->name) : std::string();
            // The root's watch also reports events on dir itself, which do not count as outside.
            if (e->wd == dir_watch_) {
                if (!name.empty()) out.names.insert(name);
            } else if (name != "dir") {
                out.outside = true;
            }
        }
    }
    return out;
}

std::string dos_key(const std::string& host_name) { return upper(host_name); }

FolderState SimFolder::state() const {
    FolderState files;
    if (memory_) {
        for (const auto& [name, file] : memory_->files)
            files[name] = FolderFile{file->bytes, file->read_only};
        return files;
    }
    DIR* dir = opendir(dir_.c_str());
    if (!dir) return files;
    while (dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        FolderFile file;
        // An entry that stat cannot follow, such as a dangling link, is left out.
        if (read(name, &file)) files[upper(name)] = file;
    }
    closedir(dir);
    return files;
}

std::string SimFolder::outside_changes() const {
    if (memory_) return "";
    std::set<std::string> expected = {"dir"};
    for (const char* name : sentinel_names) expected.insert(name);
    std::set<std::string> found;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(root_, ec))
        found.insert(entry.path().filename().string());
    // Comparing whole sets catches missing names as well as extra ones. A root that cannot be
    // listed gives an empty set and is reported too.
    if (found != expected) {
        std::string why = "the folder around the current directory holds:";
        for (const std::string& name : found) why += " " + name;
        return why;
    }
    for (const char* name : sentinel_names)
        if (read_host_file(root_ + "/" + name) != sentinel_text)
            return std::string("the file beside the current directory changed: ") + name;
    return "";
}
