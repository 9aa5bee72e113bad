// The run fixture: a folder of its own as the program's current directory,
// a fresh simulated PC, one run of a program (or of a piece of one) from a
// key script, and the screens it left. The PC stays for inspection until the
// test ends.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "menu/core/launcher.h"
#include "menu/core/menu_file.h"
#include "menu/core/records.h"
#include "pc/sim/sim.h"
#include "tests/support/builders.h"
#include "tests/support/temp_folder.h"

class SimRun : public ::testing::Test {
protected:
    SimRun();
    void TearDown() override;

    // A run on a fresh PC built from options: the faults in place, the block
    // lent (lend_block) or 0040:00F0 cleared (no_block), before_run, the key
    // script, reset, then entry. Its exit status, or 124 when the script ran
    // out while the program waited for a key; block_out is the block after it.
    int run_entry(const std::string& script, int (*entry)(), void (*reset)(),
                  bool lend_block = true);
    // The same with body as the program; the status is 0 when body returned.
    int run_body(const std::string& script, std::function<void()> body, void (*reset)(),
                 bool lend_block = true);

    // Files of dir by DOS name, matched without regard to case as the
    // simulated DOS does (a file it creates gets the upper-case name).
    std::string path(const std::string& name) const;
    bool exists(const std::string& name) const;
    std::vector<std::string> file_names() const;  // sorted
    void put_file(const std::string& name, const std::string& bytes) const;
    void put_bytes(const std::string& name, const std::vector<uint8_t>& bytes) const;
    std::string file(const std::string& name) const;  // empty when missing
    std::vector<uint8_t> read_file(const std::string& name) const;
    void put_menu(const std::string& name, const MenuFile& menu) const;
    MenuFile read_menu(const std::string& name) const;
    void put_settings(const Settings& settings) const;  // vako.cfg
    long mtime(const std::string& name) const;          // -1 when missing

    // Screens: the one the run left, and the dumps `snap NAME` took.
    const SimSnap* find_snap(const std::string& name) const;  // a failure when missing
    const SimSnap& snap(const std::string& name) const;
    std::string row(int y) const;  // code page 865
    std::string row(const SimSnap& s, int y) const;
    uint8_t attr(const SimSnap& s, int x, int y) const;
    std::string snap_row(const std::string& snap, int y) const;
    uint8_t snap_attr(const std::string& snap, int x, int y) const;
    std::string snapped(const std::string& name) const;  // UTF-8, one line a row
    std::pair<uint8_t, uint8_t> snapped_cell(const std::string& name, int x, int y) const;
    std::string screen() const { return pc->screen_text(); }  // UTF-8
    // The screen's rows (UTF-8) without their trailing blanks.
    std::vector<std::string> screen_rows() const;
    // The first of them that starts with prefix; empty when there is none.
    std::string line_starting(const std::string& prefix) const;

    TempFolder root_folder;
    std::filesystem::path root;  // holds dir, so that a file beside dir shows up
    std::filesystem::path dir;   // the program's current directory
    SimOptions options;
    std::vector<FileFault> faults;
    CommBlock block = launcher_block();  // lent by the launcher
    CommBlock block_out;
    bool no_block = false;
    std::function<void(SimPc&)> before_run;  // e.g. faults, the equipment word
    std::unique_ptr<SimPc> pc;
};

// Code page 865 text of a UTF-8 literal, for comparing with rows.
std::string cp865(const std::string& utf8);
