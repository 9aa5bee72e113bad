// A run of the menu program on a fresh simulated PC, in a folder of its own.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "menu/core/launcher.h"
#include "menu/core/menu_file.h"
#include "pc/sim/sim.h"

// Signature, "VAKO0000.VKO", zeros: as the launcher fills it.
CommBlock launcher_block();

// A menu as the program builds one, with the default colours.
MenuFile empty_menu();
void set_item(MenuFile* m, int index, const char* text, const char* directory = "",
              const char* command = "", int16_t wait = 0);
void set_submenu(MenuFile* m, int index, const char* text, const char* file);

class MenuRun : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs VAKOMAIN with the key script; block_out holds the block it gave back.
    int run(const std::string& script);
    // Runs body as the program, after the handshake's block is in place.
    int run_body(std::function<void()> body, const std::string& script = "");

    void put_file(const std::string& name, const std::string& bytes);
    void put_menu(const std::string& name, const MenuFile& m);
    std::string file(const std::string& name) const;  // empty when missing
    bool exists(const std::string& name) const;
    std::string files() const;                        // the names in the folder, blank between

    // Screen dumps: the characters of row y (1-based) as code page 865 bytes,
    // and one cell's attribute.
    const SimSnap& snap(const std::string& name) const;
    std::string row(const SimSnap& s, int y) const;
    uint8_t attr(const SimSnap& s, int x, int y) const;
    std::string screen_row(int y) const;              // the screen as the run left it

    std::filesystem::path root;   // holds dir, so that a file beside dir shows up
    std::filesystem::path dir;    // the program's current directory
    SimOptions options;
    CommBlock block;              // lent by the launcher
    CommBlock block_out;
    bool no_block = false;
    std::function<void(SimPc&)> before_run;  // e.g. faults, the equipment word
    std::unique_ptr<SimPc> pc;
};

// Code page 865 text of a UTF-8 literal, for comparing with rows.
std::string cp865(const std::string& utf8);
