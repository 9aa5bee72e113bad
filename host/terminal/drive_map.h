// DOS drives as host folders, for the directory an item runs in. C: is / unless
// mapped elsewhere; a drive's current directory is its root, except where one
// was set (C: is the data folder, the simulated DOS current directory).
#pragma once
#include <cstdint>
#include <string>

// True when path names a folder (a link to one counts).
bool is_folder(const std::string& path);

class DriveMap {
public:
    DriveMap();
    // "X=DIR" (DIR an existing folder; a relative one is taken from the
    // working directory). False and a message for anything else.
    bool add(const std::string& mapping, std::string* error);
    // The drive's current directory, a host folder inside the drive's folder
    // (ignored when outside it).
    void set_current(uint8_t drive, const std::string& host_dir);

    // The host folder for a DOS drive (0 = A:) and directory (UTF-8, "\" or
    // "/" between names, absolute from the drive's root when it starts with
    // one, else from the drive's current directory). Names are matched
    // without regard to case where the exact name does not exist; ".." never
    // climbs above the drive's folder. False and a message when the drive
    // has no folder.
    bool resolve(uint8_t drive, const std::string& directory, std::string* host,
                 std::string* error) const;

private:
    std::string root_[26];     // host folder, no trailing slash ("" for /)
    std::string current_[26];  // below the root, "/a/b" or ""
    bool mapped_[26];
};
