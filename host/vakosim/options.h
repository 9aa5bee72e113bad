// The command line of vakosim.
#pragma once
#include <string>

#include "pc/sim/sim.h"

struct RunnerOptions {
    std::string program;  // "vakomain" or "vakoinst"
    SimOptions sim;
    std::string keys_file;   // "-" for standard input; empty: no keys
    std::string block_file;  // empty: a fresh launcher block
    bool no_block = false;
    std::string block_out_file;
    bool help = false;
    uint8_t language = 0;      // the texts' language: --lang, else the locale's
    bool linux_forms = false;  // --linux-forms: the texts as vako shows them
};

// false and a message for a command line that cannot be run.
bool parse_runner_options(int argc, char** argv, RunnerOptions* options, std::string* error);
extern const char runner_usage[];
