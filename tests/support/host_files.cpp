/*
 * Reads, writes and dates host files for the tests and finds the host entry behind a DOS name. A
 * failed read or time query gives an empty string or -1 rather than an exception.
 */
#include "tests/support/host_files.h"

#include <sys/stat.h>
#include <utime.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

std::string read_host_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_host_file(const std::string& path, const std::string& bytes, bool read_only) {
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the file loses its write permission.
    std::ofstream(path, std::ios::binary).write(bytes.data(), (std::streamsize)bytes.size());
    if (read_only) chmod(path.c_str(), 0444);
}

long host_mtime(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return -1;
    return (long)st.st_mtime;
}

bool set_host_mtime(const std::string& path, long seconds) {
    // Access time and modification time are set to the same value.
    struct utimbuf times = {(time_t)seconds, (time_t)seconds};
    return utime(path.c_str(), &times) == 0;
}

std::string dos_path(const std::string& folder, const std::string& name) {
    std::filesystem::path full = std::filesystem::path(folder) / name;
    // Only the last component is matched without regard to case; a folder part inside name is
    // taken as written.
    std::string wanted = full.filename().string();
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(full.parent_path(), ignored)) {
        std::string have = entry.path().filename().string();
        // The sizes are compared first because std::equal reads as many characters from wanted as
        // have holds.
        if (have.size() == wanted.size() &&
            std::equal(have.begin(), have.end(), wanted.begin(), [](char a, char b) {
                return std::toupper((unsigned char)a) == std::toupper((unsigned char)b);
            }))
            return entry.path().string();
    }
    return full.string();
}
