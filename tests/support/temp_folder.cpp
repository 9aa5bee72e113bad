/*
 * Makes a uniquely named folder and later deletes its whole tree, widening permissions on the way
 * down.
 */
#include "tests/support/temp_folder.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

TempFolder::TempFolder(const char* name, const char* base) {
    std::string pattern = std::string(base) + "/" + name + "-XXXXXX";
    // mkdtemp overwrites the X's in place, hence the writable buffer.
    if (!mkdtemp(&pattern[0])) {
        std::perror("mkdtemp");
        std::abort();
    }
    path_ = pattern;
}

TempFolder::~TempFolder() { remove_folder(path_); }

void remove_folder(const std::string& path) {
    std::error_code ec;
    // The top folder must be readable before iteration can start.
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
    for (auto it = fs::recursive_directory_iterator(path, ec); !ec && it != fs::end(it);
         it.increment(ec)) {
        std::error_code ignored;
        bool folder = it->is_directory(ignored);
        // Happens before the increment descends into a folder, which needs its read and execute
        // bits.
        fs::permissions(it->path(),
                        fs::perms::owner_read | fs::perms::owner_write |
                            (folder ? fs::perms::owner_exec : fs::perms::none),
                        fs::perm_options::add, ignored);
    }
    fs::remove_all(path, ec);
}
