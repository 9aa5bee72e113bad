/*
 * Runs a program, or a callable standing in for one, on a newly built simulated PC and reads back
 * what it left: files, screens and the communication block. Each run replaces pc, so the screen
 * and dump readers need a run first and see just the latest one. The file helpers work on the host
 * folder instead, which outlives the runs, so a test can prepare files before a run and let a
 * second run find what the first wrote.
 */
#include "tests/support/sim_run.h"

#include <algorithm>
#include <cstring>

#include "host/launcher/launcher.h"
#include "pc/sim/cp865.h"
#include "tests/support/host_files.h"
#include "tests/support/screens.h"

namespace {

// sim_run takes a plain function.
std::function<void()> current_body;
// A capturing lambda has no plain function pointer, so run_body parks it in current_body and
// passes this function.
int body_entry() {
    current_body();
    return 0;
}

}  // namespace

SimRun::SimRun() : root_folder("vako-test") {
    root = root_folder.path();
    dir = root / "dir";
    std::filesystem::create_directory(dir);
    options.dir = dir.string();
    std::memset(&block_out, 0, sizeof block_out);
}

void SimRun::TearDown() {
    // Uninstall before the reset, or the current PC would be a dangling pointer; a different PC
    // installed meanwhile is left alone.
    if (sim_current() == pc.get()) sim_install(nullptr);
    pc.reset();
}

int SimRun::run_entry(const std::string& script, int (*entry)(), void (*reset)(), bool lend_block) {
    pc = std::make_unique<SimPc>(options);
    pc->faults = faults;
    if (no_block) pc->clear_block_pointer();
    else if (lend_block) ::lend_block(pc.get(), block);
    // Runs after the faults and block are set, so the hook can override them.
    if (before_run) before_run(*pc);
    std::string error;
    // A script that fails to load marks the test failed, but the run still goes ahead.
    EXPECT_TRUE(pc->load_script(script, &error)) << error;
    int status = run_on_pc(pc.get(), entry, reset);
    block_out = block_back(*pc);
    return status;
}

int SimRun::run_body(const std::string& script, std::function<void()> body, void (*reset)(),
                     bool lend_block) {
    current_body = std::move(body);
    int status = run_entry(script, body_entry, reset, lend_block);
    // Drops the body's captures, which may refer to locals of the test.
    current_body = nullptr;
    return status;
}

std::string SimRun::path(const std::string& name) const { return dos_path(dir.string(), name); }

bool SimRun::exists(const std::string& name) const { return std::filesystem::exists(path(name)); }

std::vector<std::string> SimRun::file_names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no defined order; sorting lets tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

void SimRun::put_file(const std::string& name, const std::string& bytes) const {
    write_host_file(path(name), bytes);
}

void SimRun::put_bytes(const std::string& name, const std::vector<uint8_t>& bytes) const {
    put_file(name, std::string(bytes.begin(), bytes.end()));
}

std::string SimRun::file(const std::string& name) const { return read_host_file(path(name)); }

std::vector<uint8_t> SimRun::read_file(const std::string& name) const {
    std::string bytes = file(name);
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

void SimRun::put_menu(const std::string& name, const MenuFile& menu) const {
    put_file(name, menu_bytes(menu));
}

MenuFile SimRun::read_menu(const std::string& name) const {
    MenuFile m;
    std::memset(&m, 0, sizeof m);
    std::string bytes = file(name);
    EXPECT_EQ(bytes.size(), sizeof m) << name;
    // A short file leaves the rest of m zero and a long one is cut; either has already failed the
    // size check.
    std::memcpy(&m, bytes.data(), std::min(bytes.size(), sizeof m));
    return m;
}

void SimRun::put_settings(const Settings& settings) const {
    put_file("vako.cfg", image_bytes(settings));
}

long SimRun::mtime(const std::string& name) const { return host_mtime(path(name)); }

const SimSnap* SimRun::find_snap(const std::string& name) const {
    // With duplicate names the earliest dump wins.
    for (const SimSnap& s : pc->snaps)
        if (s.name == name) return &s;
    ADD_FAILURE() << "no screen " << name;
    return nullptr;
}

const SimSnap& SimRun::snap(const std::string& name) const {
    // Gives the caller something valid to read after a missing dump has failed the test.
    // References to real dumps last until the next run replaces pc.
    static const SimSnap none{"", 0, 0, {}};
    const SimSnap* s = find_snap(name);
    return s ? *s : none;
}

std::string SimRun::row(int y) const { return screen_row(*pc, y); }
// The :: is needed because the member snap_row hides the free function.
std::string SimRun::row(const SimSnap& s, int y) const { return ::snap_row(s, y); }
uint8_t SimRun::attr(const SimSnap& s, int x, int y) const { return ::snap_attr(s, x, y); }
std::string SimRun::snap_row(const std::string& name, int y) const {
    return ::snap_row(snap(name), y);
}
uint8_t SimRun::snap_attr(const std::string& name, int x, int y) const {
    return ::snap_attr(snap(name), x, y);
}
std::string SimRun::snapped(const std::string& name) const { return snap_utf8(snap(name)); }
std::pair<uint8_t, uint8_t> SimRun::snapped_cell(const std::string& name, int x, int y) const {
    const SimSnap& s = snap(name);
    return {snap_char(s, x, y), ::snap_attr(s, x, y)};
}

std::vector<std::string> SimRun::screen_rows() const {
    std::vector<std::string> rows;
    std::string text = screen();
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        // For "AB  " the last non-blank is at 1, so erasing starts at 2. An all-blank row gives
        // npos, and npos + 1 wraps to 0, which empties it.
        line.erase(line.find_last_not_of(' ') + 1);
        rows.push_back(line);
        // Steps past the newline, so "A\nB\n" gives two rows, not a third empty one.
        at = end + 1;
    }
    return rows;
}

std::string SimRun::line_starting(const std::string& prefix) const {
    for (const std::string& r : screen_rows())
        if (r.rfind(prefix, 0) == 0) return r;
    return "";
}

std::string cp865(const std::string& utf8) {
    std::string out;
    EXPECT_TRUE(utf8_to_cp865(utf8, &out));
    return out;
}
