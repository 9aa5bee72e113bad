// The simulated PC: a value a test or a host tool constructs and installs; the
// pc/ functions reach the installed one. Host code: the standard library is
// allowed here, never in the programs' code.
//
// State lives where a real PC keeps it: the BIOS data area at 0040h, the
// keyboard ring at 0040:001E, video memory at B800h/B000h, memory control
// blocks, PSPs and environments are bytes in `mem`.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "pc/pc.h"
#include "pc/sim/zeroed_pages.h"

enum class Adapter { vga, ega, cga, mono };

// The mouse driver the simulated PC has: none (interrupt 33h unanswered), one
// that draws its text pointer into video memory as a DOS driver does, or one
// whose pointer the host shows itself (a terminal), so nothing is drawn.
enum class MouseDriver { none, drawn, host };

// A current directory held in memory instead of a host folder, for runs whose
// folder is thrown away afterwards (the fuzz runs): DOS's file services work on
// these files and touch no host file. The names are DOS names, so no two
// spellings of one name can be there.
struct SimMemoryFile {
    std::string bytes;
    bool read_only = false;
    int64_t mtime = 0;  // seconds since 1970, as a host file's
};
struct SimMemoryFolder {
    // By DOS name (upper case). A file stays readable and writable through the
    // handles open on it after it is deleted or renamed, as on the host.
    std::map<std::string, std::shared_ptr<SimMemoryFile>> files;
    // DOS names created, written, renamed, removed or given another attribute
    // or stamp; whoever looks at the folder clears it.
    std::set<std::string> changed;
};

struct SimOptions {
    Adapter adapter = Adapter::vga;
    int mode = 3;   // video mode at start (a mono adapter always gives 7)
    int rows = 25;  // 25, 43 (EGA/VGA) or 50 (VGA)
    int dos_major = 5, dos_minor = 0;
    int code_page = 865;                       // what ax=6601h reports; 0: DOS without the function
    std::string time = "2000-03-04 12:00:00";  // virtual clock at start
    std::string dir;                           // host folder that is the current directory (C:)
    std::shared_ptr<SimMemoryFolder> memory;   // when set, the current directory instead of dir
    std::string screens_dir;                   // where `snap NAME` writes NAME.bin and NAME.txt
    std::string commands_file;                 // commands run are appended here instead of run
    // The running program's full path, as its environment carries it.
    std::string program_path = "C:\\VAKO\\VAKOMAIN.EXE";
    MouseDriver mouse = MouseDriver::drawn;
    bool menus_locked = false;  // pc_menus_locked: the host's locked mode
    // Variables of every environment beside COMSPEC, PATH and PROMPT, such as
    // "LANG=EN", as SET would have put them there.
    std::vector<std::string> environment;
    // What is written and renamed is flushed to the disk before DOS reports it
    // done (fsync). Off only where the folder is thrown away afterwards (the
    // fuzz runs), since a crash of the host can then lose nothing of value.
    bool durable = true;
};

// Checks options the way the constructor needs them (adapter and mode, rows,
// time, DOS version); false and a message when they cannot be used. The
// constructor itself falls back to the defaults for what is wrong.
bool sim_check_options(const SimOptions& options, std::string* error);
// "vga", "ega", "cga", "mono"; false for anything else.
bool sim_parse_adapter(const std::string& name, Adapter* adapter);

// A file operation that is made to fail (fault injection).
enum class FileOp {
    open,
    create,
    read,
    write,
    close,
    remove,
    rename,
    get_attr,
    set_attr,
    get_stamp,
    set_stamp
};
struct FileFault {
    FileOp op;
    std::string name;  // DOS name (any case); empty: every file
    // read/write: this many bytes go through (counted over the calls), then the
    // call comes back short, as DOS reports a full disk; the field counts down.
    // Below 0: the call fails outright (-1), as on a read or write error.
    long after_bytes = 0;
    int count = -1;  // how many times it fails; -1 always (counts down)
};

// One memory control block, as a test sees the chain.
struct SimMcb {
    uint16_t segment;     // of the header; the block's memory starts one above
    char kind;            // 'M' or 'Z'
    uint16_t owner;       // PSP segment, 0 = free
    uint16_t paragraphs;  // size without the header
};

// A screen dump taken by `snap NAME` (kept in memory even without screens_dir).
struct SimSnap {
    std::string name;
    int cols, rows;
    std::vector<uint8_t> cells;  // character, attribute, row after row
};

struct SimPc {
    explicit SimPc(const SimOptions& options = SimOptions());
    ~SimPc();
    // The PC powered on again with these options, as a fresh one would come
    // up: memory cleared, every file closed, faults, snaps, counters and
    // callbacks gone. Cheaper than a new PC where one serves many runs.
    void reset(const SimOptions& options);
    // Every file closed and what the PC holds on the host heap given back, as
    // reset does, but its memory left as it stands: for a PC that waits for
    // its next reset (the fuzz runs give back at the end of each input what
    // the input took). Nothing but reset may follow.
    void power_off();
    SimPc(const SimPc&) = delete;
    SimPc& operator=(const SimPc&) = delete;

    SimOptions options;
    // 1 MiB, linear = segment * 16 + offset; zeroed at power-on.
    std::vector<uint8_t, ZeroedPages<uint8_t>> mem;

    // Keyboard: BIOS key words (scan code << 8 | character). The BIOS ring holds
    // 15 keys; keys pushed beyond that wait outside it until there is room.
    void push_key(uint16_t word);
    // A key script (see README.md, vakosim); false and "line N: ..." on error, and the
    // script that was loaded before stays.
    bool load_script(const std::string& text, std::string* error);
    bool script_done() const;
    // A mouse click at a cell (1-based, clamped to the screen), button 0 left or
    // 1 right: the pointer moves there and the button goes down and up. Key
    // scripts' `click`/`rclick` come here, and a host front-end calls it with
    // the cell and button of each click it reads; the program sees it through
    // interrupt 33h. Nothing happens without a driver.
    void mouse_event(int x, int y, int button);
    bool has_script() const;
    // The running program waits in a text field (pc_text_field_waits): a
    // paste may type into it.
    bool text_field_waits() const;

    // The active page as cells (character, attribute), rows x cols.
    int cols() const;
    int rows() const;
    uint8_t video_mode() const;
    std::vector<uint8_t> screen_cells() const;
    std::string screen_text() const;      // UTF-8, one line per row
    std::string attr_text() const;        // attributes as two hex digits a cell, one line per row
    uint8_t char_at(int x, int y) const;  // 1-based absolute
    uint8_t attr_at(int x, int y) const;
    // The cursor of the active page, 1-based absolute.
    int cursor_x() const;
    int cursor_y() const;
    // Writes NAME.bin and NAME.txt into options.screens_dir (when set) and keeps
    // the dump in `snaps`. A file that cannot be written is reported on stderr
    // and counted in snap_failures.
    void snap(const std::string& name);
    std::vector<SimSnap> snaps;
    int snap_failures = 0;

    // Counters the programs cannot see: bells rung through teletype output, DOS
    // idle calls, the mouse driver's shows and hides of its pointer.
    long bells = 0;
    long idle_calls = 0;
    long pointer_shows = 0, pointer_hides = 0;

    // Virtual clock in milliseconds since the start time; advances with delays
    // and idle polls (and whatever a host tool adds).
    uint64_t now_ms = 0;
    void advance_ms(uint64_t ms);
    // Seconds since 1970 of the start time (options.time, taken as UTC).
    int64_t start_seconds() const;

    // Faults in the DOS file services.
    std::vector<FileFault> faults;
    // Commands run through the command interpreter; the default logs them.
    // run_command receives the text as the program passed it (code page 865);
    // when it is empty, log_command runs: the text, in UTF-8, is appended to
    // `commands` and to options.commands_file (one line each), result 0.
    std::function<int(const std::string&)> run_command;
    std::vector<std::string> commands;
    int log_command(const std::string& text);

    // Where no key script is loaded: called whenever the program polls or waits
    // for a key and none is queued (the terminal front-end reads the terminal
    // here, follows the wall clock and draws). block: the program sits in
    // bios_read_key and asks again until a key comes.
    std::function<void(bool block)> on_key_wait;

    // ---- DOS memory (the memory control block chain) -------------------------
    std::vector<SimMcb> mcb_chain() const;  // walks it; sim_fault when broken
    uint16_t first_mcb() const;
    uint16_t launcher_psp() const;  // VAKO.COM's PSP
    uint16_t program_psp() const;   // the running (or next) program's PSP; 0 between
    // A block of paragraphs for owner (first fit, split as DOS does): the
    // segment of its memory, 0 when no free block is large enough.
    uint16_t alloc_block(uint16_t paragraphs, uint16_t owner);
    void free_block(uint16_t segment);  // free neighbours are merged
    // Adds a resident program as DOS would have loaded it: an environment block
    // (COMSPEC and the program's path) and a program block of paragraphs (PSP
    // included) owned by its PSP. gap > 0 leaves a free block of that many
    // paragraphs between the two, so the environment lies apart (blocks taken
    // later are first fit and may fill it). Returns the PSP.
    uint16_t add_resident(const std::string& path, uint16_t paragraphs, uint16_t gap = 0);
    // Builds the running program's environment and PSP (sim_run does this when
    // none is set up), and takes them away again: its handles are closed and
    // every block it owns is freed.
    void start_program();
    void end_program();

    // ---- The launcher's block --------------------------------------------------
    static const int block_size = 138;
    // Where the block lies in the launcher's memory.
    FarPtr block_address() const;
    // Copies the block into the launcher's memory and points 0040:00F0 at it.
    void set_block(const uint8_t* block);
    // The block as it now stands in the launcher's memory.
    void get_block(uint8_t* block) const;
    // 0040:00F0 holds 0000:0000: no launcher.
    void clear_block_pointer();

    // What the BIOS and DOS set up at power-on (the constructor and reset).
    void power_on();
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
