// The simulated PC's inner state that has no place in its memory (hardware
// registers, host file descriptors, the key script) and the helpers the
// pieces of pc/sim share. Only pc/sim includes this.
#pragma once
#include <csetjmp>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "pc/bios_data.h"
#include "pc/sim/sim.h"

// One step of a key script.
struct ScriptStep {
    enum Kind { keys, wait, snap, click } kind;
    std::vector<uint16_t> words;   // keys
    uint64_t ms = 0;               // wait
    std::string name;              // snap
    int x = 0, y = 0, button = 0;  // click: 1-based cell, 0 left or 1 right
};

// The mouse driver's own state (a real driver keeps it in its resident memory).
struct SimMouse {
    bool found = false;    // the program reset the driver
    int show_count = -1;   // the pointer is drawn while this is 0
    int col = 0, row = 0;  // 0-based cell
    uint16_t buttons = 0;
    uint16_t presses[2] = {0, 0}, releases[2] = {0, 0};
    int press_col[2] = {0, 0}, press_row[2] = {0, 0};
    int release_col[2] = {0, 0}, release_row[2] = {0, 0};
    bool drawn = false;  // the pointer is in video memory at drawn_at
    uint32_t drawn_at = 0;
    uint16_t saved = 0;  // the cell it covers
};

// An open file of the system file table.
struct SimFile {
    bool used = false;
    bool device = false;  // AUX, CON, PRN: reads give nothing, writes vanish
    int fd = -1;
    uint8_t mode = 0;      // DOS_READ, DOS_WRITE, DOS_READ_WRITE
    std::string dos_name;  // upper case, as matched
    std::string host_path;
    bool written = false;                   // flushed to the disk at close
    std::shared_ptr<SimMemoryFile> memory;  // a file of the memory folder (fd is -1)
    uint32_t pos = 0;                       // its position
};

// The last file renamed away from a name, as the host knew it: a file renamed
// onto that name next takes its place (sim_rename_host_file), keeping its
// mode, owner and link. That is the menu programs' safe save: the old file
// renamed aside, the new image renamed onto its name. Tested at both ends:
// the renames here (tests/sim/files_test.cpp) and a save through the menu
// program (tests/menu/menu_file_test.cpp, ASaveKeepsTheFilesModeAndLink).
struct SimMovedFile {
    std::string dos_name;  // the name it left; empty: none
    std::string moved_to;  // host path it now has
    unsigned mode = 0;     // permission bits
    unsigned uid = 0, gid = 0;
    std::string link_target;  // when it was a symbolic link: the file it leads to
};

// Which host entry each DOS name of the folder of C: stands for
// (dos_names.cpp).
struct SimNameIndex {
    // The host name a DOS name was first found under: every later operation of
    // this PC on that DOS name means that entry, also while it is moved away,
    // so that a second entry under the same DOS name is never touched.
    std::map<std::string, std::string> chosen;
    // Answers for names that have no upper-case entry: the host name of
    // another case that stands for them, or "" for none. They hold while the
    // folder keeps the change time and identity they were found at.
    std::map<std::string, std::string> spelled;
    bool listed = false;           // spelled holds every DOS name of the folder
    int64_t folder_mtime_ns = -1;  // -1: nothing kept
    uint64_t folder_inode = 0;
};

struct SimPc::State {
    // Video hardware: CRT controller registers behind 3D4h/3D5h and 3B4h/3B5h.
    uint8_t crtc_index[2] = {0, 0};
    uint8_t crtc[2][256] = {};
    uint8_t status_toggle = 0;

    // Keyboard: keys waiting for room in the BIOS ring, the key script.
    std::deque<uint16_t> overflow;
    bool script_loaded = false;
    std::vector<ScriptStep> script;
    size_t step = 0;           // current step
    size_t step_progress = 0;  // keys queued in it
    bool waiting = false;      // a wait step has begun and ends at wait_until
    uint64_t wait_until = 0;   // virtual time, so delays count towards a wait too
    bool text_field = false;   // pc_text_field_waits; off when a program ends

    int64_t start_seconds = 0;

    SimMouse mouse;

    // DOS.
    uint8_t drive = 2;
    std::vector<SimFile> files;  // the system file table; 0..4 are devices
    SimMovedFile moved;
    SimNameIndex names;
    uint16_t list_of_lists_seg = 0, list_of_lists_off = 0;
    uint16_t first_mcb = 0;
    uint16_t command_psp = 0;
    uint16_t launcher_psp = 0;
    uint16_t program_psp = 0;
    uint16_t current_psp = 0;
    uint16_t block_seg = 0, block_off = 0;

    // dos_hold_directory: the folder's lock, and how deep the holds nest.
    int held_dir_fd = -1;
    int hold_depth = 0;

    // The program run.
    bool running = false;
    std::jmp_buf run_jump;
    int run_result = 0;
};

// The installed PC; sim_fault when none is.
SimPc& sim_pc();

// Memory by linear address, checked against the 1 MiB.
uint32_t sim_linear(uint16_t seg, uint16_t off, uint32_t count);
inline uint8_t bda8(const SimPc& pc, uint16_t off) { return pc.mem[BDA_SEG * 16 + off]; }
inline uint16_t bda16(const SimPc& pc, uint16_t off) {
    return (uint16_t)(pc.mem[BDA_SEG * 16 + off] | pc.mem[BDA_SEG * 16 + off + 1] << 8);
}
inline void set_bda8(SimPc& pc, uint16_t off, uint8_t v) { pc.mem[BDA_SEG * 16 + off] = v; }
inline void set_bda16(SimPc& pc, uint16_t off, uint16_t v) {
    pc.mem[BDA_SEG * 16 + off] = (uint8_t)v;
    pc.mem[BDA_SEG * 16 + off + 1] = (uint8_t)(v >> 8);
}
inline uint16_t mem16(const SimPc& pc, uint32_t linear) {
    return (uint16_t)(pc.mem[linear] | pc.mem[linear + 1] << 8);
}
inline void set_mem16(SimPc& pc, uint32_t linear, uint16_t v) {
    pc.mem[linear] = (uint8_t)v;
    pc.mem[linear + 1] = (uint8_t)(v >> 8);
}

// Set-up of the pieces, called by the constructor in this order.
void sim_video_power_on(SimPc& pc);
void sim_keyboard_power_on(SimPc& pc);
void sim_clock_power_on(SimPc& pc);
void sim_dos_memory_power_on(SimPc& pc);
void sim_files_power_on(SimPc& pc);
void sim_files_close_program(SimPc& pc, uint16_t psp);  // the handles of a PSP
void sim_files_shutdown(SimPc& pc);                     // every host file closed
// The host side of a DOS rename inside the folder (names checked already);
// false when the host refuses it.
bool sim_rename_host_file(SimPc& pc, const std::string& upper_from, const std::string& from,
                          const std::string& upper_to, const std::string& to);
void sim_update_ticks(SimPc& pc);           // 0040:006C from now_ms
void sim_release_directory_all(SimPc& pc);  // a hold left when a run ends

// The video adapter as the keyboard and the dumps need it.
bool sim_has_ega(const SimPc& pc);
uint32_t sim_active_page_linear(const SimPc& pc);

// Civil date and time from seconds since 1970 (UTC), and back.
struct SimCivil {
    int year, month, day, hour, minute, second, weekday;
};
SimCivil sim_civil(int64_t seconds);
int64_t sim_seconds(int year, int month, int day, int hour, int minute, int second);
bool sim_parse_time(const std::string& text, int64_t* seconds);
