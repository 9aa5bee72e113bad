/*
 * Builds a private directory tree under /tmp, lets a run write into its dir/ subfolder, and
 * reports what is there and whether anything around it was touched. The constructor makes the
 * root, dir/ and the sentinels, and the destructor deletes them all. In between, clean() empties
 * dir/ and put() fills it; set_mtime() has to follow put(), since writing a file gives it a new
 * time. state() and outside_changes() read the disk afresh at each call and keep nothing.
 */
#include "fuzz/harness/folder.h"

#include <dirent.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <utime.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace fs = std::filesystem;

namespace {

// Beside dir/: files with the names the programs use, so that a name that
// escaped the current directory would hit one of them.
const char* const sentinel_names[] = {"VAKO0000.VKO", "VAKO.CFG", "VAKO.COM"};
const char sentinel_text[] = "sentinel beside the current directory\n";

// A file that cannot be opened reads as an empty text, with no error.
std::string read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Only a to z change; bytes above 127 stay as they are, whatever the locale.
std::string upper(std::string name) {
    for (char& c : name)
        if (c >= 'a' && c <= 'z') c = (char)(c - 'a' + 'A');
    return name;
}

}  // namespace

SimFolder::SimFolder() {
    // mkdtemp writes the unique name over the X's, so this must be a writable array.
    char pattern[] = "/tmp/vako-fuzz-XXXXXX";
    if (!mkdtemp(pattern)) {
        std::perror("mkdtemp");
        std::abort();
    }
    root_ = pattern;
    dir_ = root_ + "/dir";
    fs::create_directory(dir_);
    for (const char* name : sentinel_names)
        std::ofstream(root_ + "/" + name, std::ios::binary) << sentinel_text;
}

SimFolder::~SimFolder() {
    clean();
    std::error_code ec;
    fs::remove_all(root_, ec);
}

void SimFolder::clean() {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir_, ec)) {
        // A subfolder without write permission would keep its own entries from being removed.
        // Errors go to ec rather than being thrown, as the destructor runs this too.
        fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_write,
                        fs::perm_options::add, ec);
        fs::remove_all(entry.path(), ec);
    }
}

void SimFolder::put(const std::string& name, const std::string& bytes, bool read_only) {
    std::string path = dir_ + "/" + name;
    std::ofstream(path, std::ios::binary).write(bytes.data(), (std::streamsize)bytes.size());
    // The stream closed at the end of its statement, so the bytes are written before the file
    // loses its write permission.
    if (read_only) chmod(path.c_str(), 0444);
}

void SimFolder::set_mtime(const std::string& name, long seconds) {
    struct utimbuf times = {(time_t)seconds, (time_t)seconds};
    utime((dir_ + "/" + name).c_str(), &times);
}

long SimFolder::mtime(const std::string& name) const {
    struct stat st;
    if (stat((dir_ + "/" + name).c_str(), &st) != 0) return -1;
    return (long)st.st_mtime;
}

FolderState SimFolder::state() const {
    FolderState files;
    DIR* dir = opendir(dir_.c_str());
    if (!dir) return files;
    while (dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        std::string path = dir_ + "/" + name;
        struct stat st;
        if (stat(path.c_str(), &st) != 0) continue;
        FolderFile file;
        // A folder gets a marker text as its contents, so that one that appears still shows when
        // two states are compared.
        file.bytes = S_ISREG(st.st_mode) ? read_all(path) : std::string("<not a file>");
        file.read_only = !(st.st_mode & S_IWUSR);
        files[upper(name)] = file;
    }
    closedir(dir);
    return files;
}

std::string SimFolder::outside_changes() const {
    std::set<std::string> expected = {"dir"};
    for (const char* name : sentinel_names) expected.insert(name);
    std::set<std::string> found;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(root_, ec))
        found.insert(entry.path().filename().string());
    // Comparing the whole sets catches a missing sentinel as well as an extra file; contents are
    // read only once the names agree.
    if (found != expected) {
        std::string why = "the folder around the current directory holds:";
        for (const std::string& name : found) why += " " + name;
        return why;
    }
    for (const char* name : sentinel_names)
        if (read_all(root_ + "/" + name) != sentinel_text)
            return std::string("the file beside the current directory changed: ") + name;
    return "";
}
