// Building the simulated PC from its options: what the BIOS and DOS leave in
// memory at power-on, the launcher loaded, the program about to start.
#include <cstdio>
#include <cstring>

#include "pc/sim/sim_state.h"

namespace {

bool adapter_mode_ok(Adapter adapter, int mode) {
    switch (adapter) {
    case Adapter::mono: return mode == 7 || mode == 3;  // a mono adapter always gives 7
    case Adapter::cga: return (mode >= 0 && mode <= 6);
    case Adapter::ega: return (mode >= 0 && mode <= 7);
    case Adapter::vga: return (mode >= 0 && mode <= 7) || mode == 0x13;
    }
    return false;
}

bool rows_ok(Adapter adapter, int mode, int rows) {
    if (rows == 25) return true;
    bool text = mode <= 3 || mode == 7;
    if (!text) return false;
    if (adapter == Adapter::vga) return rows == 43 || rows == 50;
    if (adapter == Adapter::ega) return rows == 43;
    return false;
}

// What cannot be used falls back to the default, so that a PC always comes up.
SimOptions usable(SimOptions o) {
    SimOptions defaults;
    if (!adapter_mode_ok(o.adapter, o.mode)) o.mode = o.adapter == Adapter::mono ? 7 : 3;
    if (o.adapter == Adapter::mono) o.mode = 7;
    if (!rows_ok(o.adapter, o.mode, o.rows)) o.rows = 25;
    if (o.dos_major < 2 || o.dos_major > 9 || o.dos_minor < 0 || o.dos_minor > 99) {
        o.dos_major = defaults.dos_major;
        o.dos_minor = defaults.dos_minor;
    }
    int64_t seconds = 0;
    if (!sim_parse_time(o.time, &seconds)) o.time = defaults.time;
    return o;
}

}  // namespace

bool sim_parse_adapter(const std::string& name, Adapter* adapter) {
    if (name == "vga") *adapter = Adapter::vga;
    else if (name == "ega") *adapter = Adapter::ega;
    else if (name == "cga") *adapter = Adapter::cga;
    else if (name == "mono") *adapter = Adapter::mono;
    else return false;
    return true;
}

bool sim_check_options(const SimOptions& o, std::string* error) {
    char text[120];
    if (!adapter_mode_ok(o.adapter, o.mode)) {
        std::snprintf(text, sizeof text, "video mode %d is not available on this adapter", o.mode);
        *error = text;
        return false;
    }
    int mode = o.adapter == Adapter::mono ? 7 : o.mode;
    if (!rows_ok(o.adapter, mode, o.rows)) {
        std::snprintf(text, sizeof text, "%d rows are not available on this adapter and mode",
                      o.rows);
        *error = text;
        return false;
    }
    if (o.dos_major < 2 || o.dos_major > 9 || o.dos_minor < 0 || o.dos_minor > 99) {
        *error = "DOS version must be 2.00 to 9.99";
        return false;
    }
    int64_t seconds = 0;
    if (!sim_parse_time(o.time, &seconds)) {
        *error = "time must be \"YYYY-MM-DD HH:MM:SS\" from 1980 to 2099";
        return false;
    }
    return true;
}

SimPc::SimPc(const SimOptions& o) : options(usable(o)), mem(0x100000), state(new State) {
    power_on();
}

void SimPc::power_off() {
    sim_files_shutdown(*this);
    options = SimOptions();
    state.reset(new State);
    // Given back, not only emptied: a reset PC holds what a new one holds.
    std::vector<SimSnap>().swap(snaps);
    snap_failures = 0;
    bells = idle_calls = 0;
    now_ms = 0;
    std::vector<FileFault>().swap(faults);
    run_command = nullptr;
    std::vector<std::string>().swap(commands);
    on_key_wait = nullptr;
}

void SimPc::reset(const SimOptions& o) {
    power_off();
    std::memset(mem.data(), 0, mem.size());
    options = usable(o);
    power_on();
}

void SimPc::power_on() {
    // Equipment word: a diskette drive, and the start-up display in bits 4-5
    // (11b monochrome, 10b 80-column colour, 01b 40-column colour).
    uint16_t display = options.adapter == Adapter::mono || options.mode == 7 ? EQUIPMENT_MONO_80
                       : (options.mode == 0 || options.mode == 1)            ? EQUIPMENT_COLOUR_40
                                                                             : EQUIPMENT_COLOUR_80;
    set_bda16(*this, BDA_EQUIPMENT, (uint16_t)(0x0001 | display));
    set_bda16(*this, BDA_MEMORY_KB, 640);
    sim_clock_power_on(*this);
    sim_keyboard_power_on(*this);
    sim_video_power_on(*this);
    sim_files_power_on(*this);
    sim_dos_memory_power_on(*this);
    start_program();
}

SimPc::~SimPc() {
    sim_files_shutdown(*this);
    if (sim_current() == this) sim_install(nullptr);
}
