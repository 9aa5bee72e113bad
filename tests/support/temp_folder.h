// A private folder under /tmp (or another base) for one test or one fuzz run,
// removed with everything in it (read-only files and folders too) when it goes.
#pragma once
#include <string>

class TempFolder {
public:
    // BASE/<name>-XXXXXX; a test cannot go on without it, so a failure aborts.
    explicit TempFolder(const char* name, const char* base = "/tmp");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Removes a folder and what it holds, giving the owner write permission first
// so that read-only entries go as well.
void remove_folder(const std::string& path);
