// A temporary folder with a launcher file and the menu program, a simulated PC
// on it, and one run of VAKOINST from a key script.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "pc/sim/sim.h"

class ConfigRun : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The launcher fixture: size bytes of a known pattern, an old date stamp.
    void write_launcher(size_t size = 300);
    void write_menu_program();
    void clear_folder();
    std::string path(const std::string& name) const { return dir + "/" + name; }
    std::vector<uint8_t> read_host_file(const std::string& name) const;
    long host_mtime(const std::string& name) const;
    static std::vector<uint8_t> launcher_pattern(size_t size);

    // Runs VAKOINST on a fresh simulated PC; the SimPc stays for inspection.
    int run(const std::string& script, int (*entry)() = nullptr);
    // A screen dumped by `snap NAME` during the run, as text.
    std::string snapped(const std::string& name) const;
    // Character and attribute of a cell (1-based) in that dump.
    std::pair<uint8_t, uint8_t> snapped_cell(const std::string& name, int x, int y) const;
    std::string screen() const { return pc->screen_text(); }
    // The screen's rows without their trailing blanks.
    std::vector<std::string> screen_rows() const;
    // The first screen row that starts with prefix, without trailing blanks;
    // empty when there is none.
    std::string line_starting(const std::string& prefix) const;

    std::string dir, screens;
    SimOptions options;
    std::vector<FileFault> faults;
    std::function<void(SimPc&)> before_run;  // after the PC is built, before the run
    std::unique_ptr<SimPc> pc;
};

// The block as stored in the file, each text read to its terminator.
struct StoredBlock {
    int drive;
    std::string directory, command;
};
StoredBlock stored_block(const std::vector<uint8_t>& file);
