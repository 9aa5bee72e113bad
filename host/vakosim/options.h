// The command line of vakosim.
#pragma once
#include <string>

#include "pc/sim/sim.h"

struct RunnerOptions {
    std::string program;        // "vakomain" or "vakoinst"
    SimOptions sim;
    std::string keys_file;      // "-" for standard input; empty: no keys
    std::string block_file;     // empty: a fresh launcher block
    bool no_block = false;
    std::string block_out_file;
    bool help = false;
};

// false and a message for a command line that cannot be run.
bool parse_runner_options(int argc, char** argv, RunnerOptions* options, std::string* error);
extern const char runner_usage[];
