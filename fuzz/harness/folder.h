// The simulated PC's current directory for fuzz and soak runs: a host folder
// of its own inside a private root, with a sentinel file beside it, so that a
// file touched outside the current directory shows.
#pragma once
#include <map>
#include <string>

// One file of the folder as the checks compare it.
struct FolderFile {
    std::string bytes;
    bool read_only = false;
};
// By DOS name (upper case), since the simulated DOS matches names without
// regard to case and writes new files under upper-case names.
using FolderState = std::map<std::string, FolderFile>;

class SimFolder {
public:
    SimFolder();   // a fresh root with an empty dir/ and the sentinel
    ~SimFolder();  // removes the root
    SimFolder(const SimFolder&) = delete;
    SimFolder& operator=(const SimFolder&) = delete;

    const std::string& dir() const { return dir_; }
    // Every file of dir/ removed (read-only ones too).
    void clean();
    void put(const std::string& name, const std::string& bytes, bool read_only = false);
    // Sets a file's modification time (seconds since 1970).
    void set_mtime(const std::string& name, long seconds);
    long mtime(const std::string& name) const;  // -1 when missing
    FolderState state() const;
    // Empty when the root holds only dir/ and the unchanged sentinel; else what is wrong.
    std::string outside_changes() const;

private:
    std::string root_, dir_;
};
