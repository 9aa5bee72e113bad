// vakosim: one run of VAKOMAIN or VAKOINST on the simulated PC, driven by a
// key script; screens, files and the launcher's block come out for tests.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "host/launcher/launcher.h"
#include "host/vakosim/options.h"
#include "menu/main/vakomain.h"
#include "pc/sim/sim.h"

// Standard input is read to its end. Empty input gives an empty text and still counts as read,
// while a named file that cannot be opened does not.
static bool read_text(const std::string& path, std::string* text) {
    if (path == "-") {
        std::ostringstream all;
        all << std::cin.rdbuf();
        *text = all.str();
        return true;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    text->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Returns the status so that main can report and leave in one statement. A block that cannot be
// written after the run also ends with this 2, in place of the program's own status.
static int fail(const std::string& message) {
    std::fprintf(stderr, "vakosim: %s\n", message.c_str());
    return 2;
}

int main(int argc, char** argv) {
    RunnerOptions options;
    std::string error;
    if (!parse_runner_options(argc, argv, &options, &error)) {
        std::fprintf(stderr, "vakosim: %s\n%s", error.c_str(), runner_usage);
        return 2;
    }
    if (options.help) {
        std::fputs(runner_usage, stdout);
        return 0;
    }

    // Stands as it is unless --block names a file to replace it.
    CommBlock block = fresh_launcher_block();
    if (!options.block_file.empty() && !read_block_file(options.block_file, &block, &error))
        return fail(error);
    std::string script;
    if (!options.keys_file.empty() && !read_text(options.keys_file, &script))
        return fail("cannot read " + options.keys_file);

    vakomain_linux_forms(options.linux_forms);
    SimPc pc(options.sim);
    sim_install(&pc);
    // Without --keys the script is empty: the first wait for a key ends the run.
    if (!pc.load_script(script, &error)) return fail(options.keys_file + ": " + error);

    bool menu_program = options.program == "vakomain";
    // Only vakomain deals with a launcher. --no-block clears the pointer at 0040:00F0, through
    // which handshake looks for the block.
    if (menu_program) {
        if (options.no_block) pc.clear_block_pointer();
        else lend_block(&pc, block);
    }

    int status = menu_program ? run_menu_program(&pc) : run_config_program(&pc);

    // Taken after the program has returned, so the dump holds the screen it left.
    if (!options.sim.screens_dir.empty()) pc.snap("exit");
    if (menu_program && !options.block_out_file.empty()) {
        // The program changes the lent block in the PC's memory, so it is fetched only after the
        // run.
        block = block_back(pc);
        if (!write_block_file(options.block_out_file, block, &error)) return fail(error);
    }
    // A lost dump is reported but does not change the exit status.
    if (pc.snap_failures)
        std::fprintf(stderr, "vakosim: %d screen dumps not written\n", pc.snap_failures);
    return status;
}
