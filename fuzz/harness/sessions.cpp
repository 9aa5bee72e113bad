#include "fuzz/harness/sessions.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "config/vakoinst.h"
#include "fuzz/harness/checks.h"
#include "host/launcher/launcher.h"
#include "menu/main/vakomain.h"
#include "tests/support/builders.h"

namespace {

int checked_vakomain() {
    int status = vakomain_main();
    require(check_no_open_files(*sim_current()));
    require(check_memory_returned(*sim_current()));
    return status;
}

int checked_vakoinst() {
    int status = vakoinst::vakoinst_main();
    require(check_no_open_files(*sim_current()));
    require(check_memory_returned(*sim_current()));
    return status;
}

// With VAKO_FUZZ_TRACE set, each run ends with its status, the screen it
// left and the folder's files on standard error: to read what an input did.
void trace_run(const char* program, int status, const SimPc& pc, const SimFolder& folder) {
    if (!std::getenv("VAKO_FUZZ_TRACE")) return;
    std::fprintf(stderr, "---- %s ended with %d\n%s", program, status, pc.screen_text().c_str());
    for (const auto& [name, file] : folder.state())
        std::fprintf(stderr, "  %-12s %5zu bytes%s\n", name.c_str(), file.bytes.size(),
                     file.read_only ? ", read-only" : "");
}

}  // namespace

SimPc& session_pc(const SimOptions& options) {
    static SimPc* pc = nullptr;  // lives as long as the process
    SimOptions o = options;
    o.durable = false;
    if (!pc) pc = new SimPc(o);
    else pc->reset(o);
    return *pc;
}

namespace {

// What the run took is given back before the input ends, so that the fuzzer's
// count of allocations against frees sees no leak in a reused PC.
void end_session(SimPc& pc) {
    sim_install(nullptr);
    pc.power_off();
}

}  // namespace

MenuSession::MenuSession(SimFolder& f, const SimOptions& o)
    : folder(f), options(o), block(launcher_block()) {
    folder.attach(&options);
}

void MenuSession::run() {
    SimPc& pc = session_pc(options);
    sim_install(&pc);
    FolderState last = folder.state();
    folder.changes();
    // Only the files the host says were touched are read and checked again.
    auto check_files = [&] {
        FolderChanges changes = folder.changes();
        if (changes.outside) require(folder.outside_changes());
        FolderState before, now;
        if (changes.everything) {
            before = last;
            now = folder.state();
        } else {
            for (const std::string& host_name : changes.names) {
                std::string key = dos_key(host_name);
                auto old = last.find(key);
                if (old != last.end()) before[key] = old->second;
                FolderFile file;
                if (folder.read(host_name, &file)) now[key] = file;
            }
        }
        require(check_menu_program_files(before, now));
        int written = 0;
        for (const auto& [key, file] : before)
            if (!now.count(key)) last.erase(key);
        for (const auto& [key, file] : now) {
            auto old = before.find(key);
            if (old == before.end() || old->second.bytes != file.bytes) written++;
            last[key] = file;
        }
        if (written) {
            files_written += written;
            if (on_written) on_written(written);
        }
    };
    keys.attach(pc, [&] {
        require(check_no_open_files(pc));
        check_files();
    });

    pc.set_block(reinterpret_cast<const uint8_t*>(&block));
    while (runs < max_runs) {
        CommBlock lent;
        pc.get_block(reinterpret_cast<uint8_t*>(&lent));
        int mode = pc.video_mode(), rows = pc.rows();
        status = run_menu_program(&pc, checked_vakomain);
        if (status == 0) require(check_screen_restored(mode, rows, pc));
        runs++;
        trace_run("VAKOMAIN", status, pc, folder);
        CommBlock back;
        pc.get_block(reinterpret_cast<uint8_t*>(&back));
        require(check_block(lent, back, status));
        check_files();
        require(folder.outside_changes());
        if (status != 0 || keys.done()) break;
        // A quit ends the launcher; the next VAKO lends a fresh block.
        if (back.tail_length == 0) {
            CommBlock fresh = launcher_block();
            pc.set_block(reinterpret_cast<const uint8_t*>(&fresh));
        }
    }
    end_session(pc);
}

int run_config_session(SimFolder& folder, const SimOptions& options, KeyDriver& keys) {
    SimOptions o = options;
    folder.attach(&o);
    SimPc& pc = session_pc(o);
    sim_install(&pc);
    FolderState before = folder.state();
    long stamp = folder.mtime("VAKO.COM");
    keys.attach(pc, [&] { require(check_no_open_files(pc)); });
    int status = run_config_program(&pc, checked_vakoinst);
    trace_run("VAKOINST", status, pc, folder);
    // 1 after a failed check or patch, 124 when the keys ran out.
    if (status != 0 && status != 1 && status != 124)
        require("VAKOINST ended with status " + std::to_string(status));
    require(check_config_program_files(before, folder.state(), stamp, folder.mtime("VAKO.COM")));
    require(folder.outside_changes());
    end_session(pc);
    return status;
}
