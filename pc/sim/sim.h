// The simulated PC: a value a test or a host tool constructs and installs; the
// pc/ functions reach the installed one. Host code: the standard library is
// allowed here, never in the programs' code.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "pc/pc.h"

enum class Adapter { vga, ega, cga, mono };

struct SimOptions {
    Adapter adapter = Adapter::vga;
    int mode = 3;                 // video mode at start
    int rows = 25;                // 25, 43 (EGA/VGA) or 50 (VGA)
    int dos_major = 5, dos_minor = 0;
    std::string time = "2000-03-04 12:00:00";  // virtual clock at start
    std::string dir;              // host folder that is the current directory (C:)
    std::string screens_dir;      // where `snap NAME` writes NAME.bin and NAME.txt
    std::string commands_file;    // commands run are appended here instead of run
};

// A file operation that is made to fail (fault injection).
enum class FileOp { open, create, read, write, close, remove, rename, get_attr, set_attr,
                    get_stamp, set_stamp };
struct FileFault {
    FileOp op;
    std::string name;             // DOS name (any case); empty: every file
    long after_bytes = 0;         // read/write: this many bytes go through, then it fails short
    int count = -1;               // how many times it fails; -1 always
};

struct SimPc {
    explicit SimPc(const SimOptions& options = SimOptions());
    ~SimPc();
    SimPc(const SimPc&) = delete;
    SimPc& operator=(const SimPc&) = delete;

    SimOptions options;
    std::vector<uint8_t> mem;     // 1 MiB, linear = segment * 16 + offset

    // Keyboard: BIOS key words (scan code << 8 | character).
    void push_key(uint16_t word);
    // A key script (see tests/README or DESIGN section 5); false and a message on error.
    bool load_script(const std::string& text, std::string* error);
    bool script_done() const;

    // The active page as cells (character, attribute), rows x cols.
    int cols() const;
    int rows() const;
    std::vector<uint8_t> screen_cells() const;
    std::string screen_text() const;          // UTF-8, one line per row
    uint8_t char_at(int x, int y) const;      // 1-based absolute
    uint8_t attr_at(int x, int y) const;
    void snap(const std::string& name);       // writes NAME.bin and NAME.txt

    // Virtual clock in milliseconds; advances with delays and idle polls.
    uint64_t now_ms = 0;
    void advance_ms(uint64_t ms);

    // Faults in the DOS file services.
    std::vector<FileFault> faults;
    // Commands run through the command interpreter; the default logs them.
    std::function<int(const std::string&)> run_command;
    std::vector<std::string> commands;

    // Where no key script is loaded: called whenever the program polls or waits
    // for a key and none is queued (the terminal front-end reads the terminal
    // here, follows the wall clock and draws). block: the program sits in
    // bios_read_key and asks again until a key comes.
    std::function<void(bool block)> on_key_wait;

    // Filled by the backend; opaque to callers.
    struct State;
    std::unique_ptr<State> state;
};

// pc/ calls go to this one from now on.
void sim_install(SimPc* pc);
SimPc* sim_current();

// Runs a program's entry on the installed PC. Returns its exit code (also when
// it ends through dos_exit), or 124 when the key script ran out while the
// program waited for a key.
int sim_run(int (*entry)());

// Ends the running program from inside a pc/ call or a callback; sim_run
// returns result.
[[noreturn]] void sim_stop_run(int result);

// An access outside the 1 MiB, or a BIOS rectangle off the screen: the test fails.
[[noreturn]] void sim_fault(const char* what);
