// The simulated PC's current directory for fuzz and soak runs: a host folder
// of its own inside a private root, with a sentinel file beside it, so that a
// file touched outside the current directory shows. The root is in memory
// (/dev/shm) where the host has it. Or the simulated PC's memory folder, which
// touches no host file at all and has nothing beside it to change.
#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>

#include "pc/sim/sim.h"
#include "tests/support/temp_folder.h"

// One file of the folder as the checks compare it.
struct FolderFile {
    std::string bytes;
    bool read_only = false;
};
// By DOS name (upper case), since the simulated DOS matches names without
// regard to case and writes new files under upper-case names.
using FolderState = std::map<std::string, FolderFile>;
// The key a host file has in a FolderState.
std::string dos_key(const std::string& host_name);

// What changed since the last look, as the host's file notifications tell it.
struct FolderChanges {
    std::set<std::string> names;  // host names in dir/ created, written, renamed or removed
    bool everything = false;      // notifications were lost: look at every file
    bool outside = false;         // something happened beside dir/
};

enum class FolderPlace { host, memory };

class SimFolder {
public:
    // host: a fresh root with an empty dir/ and the sentinel. memory: an empty
    // memory folder, whose host names are the DOS names.
    explicit SimFolder(FolderPlace place = FolderPlace::host);
    ~SimFolder();  // removes the root
    SimFolder(const SimFolder&) = delete;
    SimFolder& operator=(const SimFolder&) = delete;

    const std::string& dir() const { return dir_; }
    // Makes this folder the current directory of a PC started with options.
    void attach(SimOptions* options) const;
    // Every file of dir/ removed (read-only ones too).
    void clean();
    void put(const std::string& name, const std::string& bytes, bool read_only = false);
    // Sets a file's modification time (seconds since 1970).
    void set_mtime(const std::string& name, long seconds);
    long mtime(const std::string& name) const;  // -1 when missing
    FolderState state() const;
    // One file of dir/ by its host name; false when it is not there.
    bool read(const std::string& host_name, FolderFile* file) const;
    // Takes the notifications that came in since the last call (or clean()).
    FolderChanges changes();
    // Empty when the root holds only dir/ and the unchanged sentinel; else what is wrong.
    std::string outside_changes() const;

private:
    std::shared_ptr<SimMemoryFolder> memory_;  // set for a memory folder
    TempFolder root_folder_;
    std::string root_, dir_;
    int notify_ = -1, dir_watch_ = -1;
};
