// What VAKO.COM does around the programs on DOS, for every Linux tool and
// test that starts one on a simulated PC: the fresh block it lends the menu
// program, the block files of vakosim, the request the menu hands back, the
// mark of a request that did not run, and one run of a program.
#pragma once
#include <cstdint>
#include <string>

#include "menu/core/launcher.h"
#include "pc/sim/sim.h"

// ---- The block ---------------------------------------------------------------

// As the launcher fills it before the first start: the signature,
// "VAKO0000.VKO", every other byte zero.
CommBlock fresh_launcher_block();

// A block file is exactly 138 bytes; false and a message otherwise.
bool read_block_file(const std::string& path, CommBlock* block, std::string* error);
bool write_block_file(const std::string& path, const CommBlock& block, std::string* error);

// Puts block into the launcher's memory of pc and points 0040:00F0 at it; the
// block as the run left it.
void lend_block(SimPc* pc, const CommBlock& block);
CommBlock block_back(const SimPc& pc);

// ---- The request -------------------------------------------------------------

enum class LaunchKind {
    quit,     // empty command tail: the user left the menu
    shell,    // a tail of blanks: the command interpreter on its own
    command,  // " /C cmd": cmd through the command interpreter
};

struct LaunchRequest {
    LaunchKind kind = LaunchKind::quit;
    std::string command;    // code page 865, as the block holds it
    uint8_t drive = 2;      // 0 = A:
    std::string directory;  // code page 865, without the drive
};

// Reads tail_length characters of command_tail (never past the field) and the
// drive and directory (bounded by their field), the way the launcher reads them.
LaunchRequest read_launch_request(const CommBlock& block);

// What the launcher leaves in launcher_error when it did not run a request.
enum : int16_t { LAUNCH_NO_INTERPRETER = 1, LAUNCH_NO_DIRECTORY = 2 };

// Marks the block for a request that did not run: nothing ran, so the menu
// comes straight back, without the key prompt, and reports error.
void mark_launch_failed(CommBlock* block, int16_t error);

// ---- One run -----------------------------------------------------------------

// One run of a program on pc, as DOS starts it: pc becomes the machine the
// programs' calls reach, the program's state is reset, and entry runs (the
// program's main, or a wrapper around it; nullptr: the main). Its exit
// status, or 124 when a key script ran out while the program waited for a key.
int run_menu_program(SimPc* pc, int (*entry)() = nullptr);
int run_config_program(SimPc* pc, int (*entry)() = nullptr);
// The same for any entry and reset (a piece of a program, in tests).
int run_on_pc(SimPc* pc, int (*entry)(), void (*reset)());
