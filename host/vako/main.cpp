// vako: the whole system in a Linux terminal. It plays the launcher's part:
// it owns the block in the simulated memory, starts the menu program afresh
// for every menu, and runs what the menu hands back through the shell, with
// the terminal given back, before it starts the menu again.
#include <limits.h>
#include <stdlib.h>
#include <strings.h>

#include <cstdio>

#include "host/common/launcher_block.h"
#include "host/common/version.h"
#include "host/terminal/child_process.h"
#include "host/terminal/front_end.h"
#include "host/terminal/launch_request.h"
#include "host/terminal/session.h"
#include "host/vako/folder_lock.h"
#include "host/vako/menu_text.h"
#include "host/vako/options.h"
#include "host/vako/shell.h"
#include "menu/core/vakomain.h"
#include "pc/sim/sim.h"

namespace {

// What the menu program runs itself (F9 under DOS 4 or later). Linux has no
// mem: a short memory report of the host stands in for it.
std::string host_command_for(const std::string& text) {
    size_t a = text.find_first_not_of(' '), b = text.find_last_not_of(' ');
    std::string trimmed = a == std::string::npos ? std::string() : text.substr(a, b - a + 1);
    if (strcasecmp(trimmed.c_str(), "mem /c | more") == 0) return "free -h";
    return dos_text_to_utf8(text);
}

// Runs an item's command or the shell; 0, or what went wrong for the block.
// A command never runs anywhere but in the folder the item names.
int16_t run_request(const LaunchRequest& request, const VakoOptions& options) {
    std::string dir, error;
    if (!options.drives.resolve(request.drive, dos_text_to_utf8(request.directory), &dir, &error) ||
        !is_folder(dir))
        return LAUNCH_NO_DIRECTORY;
    int status = 0;
    bool started = request.kind == LaunchKind::shell
                       ? run_user_shell(dir, &error)
                       : run_child({"/bin/sh", "-c", dos_text_to_utf8(request.command)}, dir, {},
                                   &status, &error);
    return started ? 0 : LAUNCH_NO_INTERPRETER;
}

int fail(const std::string& message, int code) {
    std::fprintf(stderr, "vako: %s\n", message.c_str());
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    VakoOptions options;
    std::string error;
    if (!parse_vako_options(argc, argv, &options, &error)) {
        std::fprintf(stderr, "vako: %s (see vako --help)\n", error.c_str());
        return 2;
    }
    if (options.version) {
        std::puts("vako " VAKO_VERSION);
        return 0;
    }
    if (options.help) {
        std::fputs(vako_usage, stdout);
        return 0;
    }
    if (options.data_dir.empty()) options.data_dir = default_data_dir();
    if (options.data_dir.empty()) return fail("no data folder: set HOME or give --data DIR", 2);
    if (!options.text_command.empty())
        return run_menu_text(options.data_dir, options.drives, options.text_command);

    TerminalSession session;
    if (!session.open(&error)) return fail(error, 1);
    if (!make_folder(options.data_dir, &error)) return fail(error, 1);
    char real[PATH_MAX];
    if (!realpath(options.data_dir.c_str(), real)) return fail("cannot find " + options.data_dir, 1);
    options.data_dir = real;
    if (!lock_data_folder(options.data_dir, &error)) return fail(error, 1);
    options.drives.set_current(2, options.data_dir);

    SimOptions sim;
    sim.dir = options.data_dir;
    // Without colours the programs draw as on a monochrome display, whose
    // bright, underlined and reverse cells a terminal can show.
    if (session.caps.colours == ColourDepth::none) sim.adapter = Adapter::mono;
    // The terminal shows its own pointer; clicks reach the PC's driver. With
    // --no-mouse, or where the terminal has no mouse reports, there is no
    // driver at all, as on a PC without a mouse.
    bool mouse = !options.no_mouse && !session.caps.mouse_on.empty();
    sim.mouse = mouse ? MouseDriver::host : MouseDriver::none;
    int ms_into_second = 0;
    sim.time = local_time_now(&ms_into_second);
    SimPc pc(sim);
    sim_install(&pc);
    CommBlock block = fresh_launcher_block();
    pc.set_block(reinterpret_cast<const uint8_t*>(&block));

    FrontEnd front(&pc, &session.tty, session.caps, esc_delay_from_env(), ms_into_second);
    pc.run_command = [&](const std::string& text) {
        front.hand_back();
        int status = 0;
        std::string why;
        bool started = run_child({"/bin/sh", "-c", host_command_for(text)}, options.data_dir, {},
                                 &status, &why);
        front.take_back();
        return started ? status : -1;
    };
    front.attach();

    for (;;) {
        vakomain_reset();
        int status = sim_run(vakomain_main);
        pc.get_block(reinterpret_cast<uint8_t*>(&block));
        LaunchRequest request = read_launch_request(block);
        front.hand_back();
        if (status != 0 || request.kind == LaunchKind::quit) {
            session.tty.close();
            return status;
        }
        if (int16_t failed = run_request(request, options)) mark_launch_failed(&block, failed);
        pc.set_block(reinterpret_cast<const uint8_t*>(&block));
        front.take_back();
    }
}
