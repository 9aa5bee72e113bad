// A folder with a launcher file and the menu program, a simulated PC on it,
// and one run of VAKOINST from a key script.
#pragma once
#include <string>
#include <vector>

#include "tests/support/sim_run.h"

class ConfigRun : public SimRun {
protected:
    // The launcher fixture: launcher_image(size) dated launcher_stamp.
    void write_launcher(size_t size = 300);
    void write_menu_program();
    void clear_folder();

    // Runs VAKOINST (or entry) on a fresh simulated PC; the SimPc stays for
    // inspection.
    int run(const std::string& script, int (*entry)() = nullptr);
};

// The block as stored in the file, each text read to its terminator.
struct StoredBlock {
    int drive;
    std::string directory, command;
};
StoredBlock stored_block(const std::vector<uint8_t>& file);
