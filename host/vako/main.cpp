// vako: the whole system in a Linux terminal. It plays the launcher's part:
// it owns the block in the simulated memory, starts the menu program afresh
// for every menu, and runs what the menu hands back through the shell, with
// the terminal given back, before it starts the menu again.
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "host/common/language.h"
#include "host/common/version.h"
#include "host/launcher/launcher.h"
#include "host/terminal/child_process.h"
#include "host/terminal/front_end.h"
#include "host/terminal/session.h"
#include "host/vako/menu_text.h"
#include "host/vako/options.h"
#include "host/vako/shell.h"
#include "host/vako/system_settings.h"
#include "host/vako/work_folder.h"
#include "menu/main/vakomain.h"
#include "pc/sim/cp865.h"
#include "pc/sim/sim.h"

namespace {

// Where the session runs things: the folder it was started in, and home.
struct Places {
    std::string start, home;
};

// The folder a command runs in: the one the item names, the start folder
// when it names none (on the current drive, C:), home for "~".
bool command_folder(const LaunchRequest& request, const VakoOptions& options, const Places& places,
                    std::string* dir) {
    std::string directory = cp865_to_utf8(request.directory, Cp865Ascii::text), error;
    if (directory.empty() && request.drive == 2) {
        *dir = places.start;
    } else if (!home_relative(directory, places.home, dir) &&
               !options.drives.resolve(request.drive, directory, dir, &error)) {
        return false;
    }
    return is_folder(*dir);
}

// Runs an item's command or the shell; 0, or what went wrong for the block.
// A command never runs anywhere but in the folder the item names; the shell
// opens in the start folder, and never on a locked menu. *status: the
// command's exit status.
int16_t run_request(const LaunchRequest& request, const VakoOptions& options, const Places& places,
                    bool locked, int* status) {
    std::string dir, error;
    if (request.kind == LaunchKind::shell) {
        if (locked) return LAUNCH_NO_INTERPRETER;
        if (!is_folder(places.start)) return LAUNCH_NO_DIRECTORY;
        return run_user_shell(places.start, &error) ? 0 : LAUNCH_NO_INTERPRETER;
    }
    if (!command_folder(request, options, places, &dir)) return LAUNCH_NO_DIRECTORY;
    std::string command = cp865_to_utf8(request.command, Cp865Ascii::text);
    bool started = run_child({"/bin/sh", "-c", command}, dir, {}, status, &error);
    return started ? 0 : LAUNCH_NO_INTERPRETER;
}

// vako -c as a login shell's: the command through /bin/sh, whose status is
// vako's. Where the system's settings lock the menus, nothing runs: it would
// be the shell that the locked menu refuses (ssh host bash).
int run_shell_command(const VakoOptions& options, const SystemSettings& system) {
    if (options.locked || system.locked != LockedFor::nobody) {
        std::fputs("vako: the menus are locked here: no commands\n", stderr);
        return 1;
    }
    std::vector<char*> argv = {const_cast<char*>("/bin/sh"), const_cast<char*>("-c")};
    for (const std::string& arg : options.command) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv("/bin/sh", argv.data());
    std::fprintf(stderr, "vako: cannot run /bin/sh: %s\n", std::strerror(errno));
    return 127;
}

// Leaves the simulated screen blank, cursor at the top: what the program
// wrote last (the closing text) is not shown.
void blank_screen(SimPc& pc) {
    uint8_t page = peek8(0x40, 0x62);
    bios_scroll_up(0, 0x07, 0, 0, uint8_t(pc.rows() - 1), uint8_t(pc.cols() - 1));
    bios_set_cursor_pos(page, 0, 0);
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
    SystemSettings system;
    if (!read_system_settings(options.system_settings, &system, &error)) return fail(error, 2);
    if (options.has_command) return run_shell_command(options, system);
    bool locked = options.locked || system.locked == LockedFor::everyone ||
                  (system.locked == LockedFor::logins && options.login);
    if (options.data_dir.empty() && locked) options.data_dir = system.menus;
    if (options.data_dir.empty()) options.data_dir = default_data_dir();
    if (options.data_dir.empty()) return fail("no data folder: set HOME or give --data DIR", 2);
    if (!options.text_command.empty())
        return run_menu_text(options.data_dir, options.drives, options.text_command,
                             options.language);

    TerminalSession session;
    if (!session.open(&error)) return fail(error, 1);
    if (!make_folder(options.data_dir, &error)) return fail(error, 1);
    char real[PATH_MAX];
    if (!realpath(options.data_dir.c_str(), real))
        return fail("cannot find " + options.data_dir, 1);
    options.data_dir = real;
    Places places = {start_folder(), home_folder()};
    // C:'s current directory, as DOS has the one VAKO was typed in.
    options.drives.set_current(2, places.start);

    SimOptions sim;
    sim.dir = options.data_dir;
    sim.menus_locked = locked;
    give_language(&sim, options.language);
    // What the menu runs itself (F9) and names (F10, the closing line) in
    // their Linux forms: free -h for mem, the user's shell, vako.
    vakomain_linux_forms(true);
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
    lend_block(&pc, block);

    FrontEnd front(&pc, &session.tty, session.caps, esc_delay_from_env(), ms_into_second);
    pc.run_command = [&](const std::string& text) {
        front.hand_back();
        int status = 0;
        std::string why;
        std::string command = cp865_to_utf8(text, Cp865Ascii::text);
        bool started = run_child({"/bin/sh", "-c", command}, places.start, {}, &status, &why);
        front.take_back();
        return started ? status : -1;
    };
    front.attach();

    for (;;) {
        int status = run_menu_program(&pc);
        block = block_back(pc);
        LaunchRequest request = read_launch_request(block);
        // A login session ends with Alt+X: the DOS text on typing VAKO
        // again would only stand on the screen of a terminal that closes.
        if (status == 0 && request.kind == LaunchKind::quit && options.login) blank_screen(pc);
        front.hand_back();
        if (status != 0 || request.kind == LaunchKind::quit) {
            session.tty.close();
            return status;
        }
        int command_status = 0;
        if (int16_t failed = run_request(request, options, places, locked, &command_status))
            mark_launch_failed(&block, failed);
        else if (command_status != 0) hold_failed_output(&block, &front, command_status);
        lend_block(&pc, block);
        front.take_back();
    }
}
