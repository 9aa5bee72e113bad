// Whole runs of the two programs on a simulated PC as fresh over a SimFolder,
// with every invariant of checks.h checked at every key wait and after every
// run. Each session starts from fresh program state.
#pragma once
#include <functional>
#include <string>

#include "tests/support/folder.h"
#include "fuzz/harness/keys.h"
#include "menu/core/launcher.h"
#include "pc/sim/sim.h"

// The one simulated PC the runs share, reset to come up as a new one with
// these options (files not flushed to the disk: the folder is thrown away).
SimPc& session_pc(const SimOptions& options);

// VAKOMAIN as the launcher runs it: the first start gets `block`; after a
// command or the DOS shell the program starts again with the block it handed
// back, after a quit with a fresh block (the user types VAKO again); until the
// keys run out or max_runs starts were made.
struct MenuSession {
    MenuSession(SimFolder& folder, const SimOptions& options);
    void run();

    SimFolder& folder;
    SimOptions options;
    KeyDriver keys;
    CommBlock block;
    int max_runs = 8;
    // Called after each check that found a file written (for the soak's figures).
    std::function<void(int files_written)> on_written;

    // Figures of the session.
    int runs = 0;
    long files_written = 0;
    int status = 0;  // of the last run
};

// One run of VAKOINST; its files and VAKO.COM's stamp are checked after it.
// Returns the exit status.
int run_config_session(SimFolder& folder, const SimOptions& options, KeyDriver& keys);
