// A temporary folder with menu files and vako.cfg, a simulated PC on it, and one
// run of a piece of the menu program from a key script.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "menu/core/menu_file.h"
#include "menu/edit/settings.h"
#include "pc/sim/sim.h"

// A menu as the program builds it (header, format word, letters, default
// colours) with this heading.
MenuFile blank_menu(const std::string& heading);
// A plain item, or a submenu item when submenu_file is not empty; a submenu
// item keeps its directory, command and wait as well.
void set_item(MenuFile& menu, int index, const std::string& text,
              const std::string& directory = "", const std::string& command = "",
              int wait = 0, const std::string& submenu_file = "");

class EditTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The host file that stands for a DOS name (matched without regard to case,
    // as the simulated PC does; a file it creates gets the upper-case name).
    std::string path(const std::string& name) const;
    bool exists(const std::string& name) const;
    std::vector<std::string> files() const;  // names in the folder, sorted
    void write_file(const std::string& name, const std::vector<uint8_t>& bytes) const;
    std::vector<uint8_t> read_file(const std::string& name) const;
    void write_menu(const std::string& name, const MenuFile& menu) const;
    MenuFile read_menu(const std::string& name) const;
    void write_settings(const Settings& settings) const;

    // Runs body on a fresh simulated PC with the program's state reset and the
    // key script loaded; the result is 0 when body returned, 124 when it still
    // waited for a key at the end of the script. The PC stays for inspection.
    int run(const std::string& script, std::function<void()> body);
    // What start-up does before the key loop: settings, launcher block, video
    // set-up, the menu named in the block; then the menu screen is drawn.
    static void start_menu();

    // Row y (1-based) of the screen, or of a snap taken by the script.
    std::string row(int y) const;
    std::string snap_row(const std::string& snap, int y) const;
    uint8_t snap_attr(const std::string& snap, int x, int y) const;
    const SimSnap* find_snap(const std::string& name) const;

    std::string dir;
    std::string menu_file = "VAKO0000.VKO";  // the block's menu on screen
    int current_item = 0;                      // and its highlighted item
    SimOptions options;
    std::function<void(SimPc&)> before_run;
    std::unique_ptr<SimPc> pc;
};
