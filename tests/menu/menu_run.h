// A run of the menu program on a fresh simulated PC, in a folder of its own.
#pragma once
#include <functional>
#include <string>

#include "tests/support/sim_run.h"

class MenuRun : public SimRun {
protected:
    // Runs VAKOMAIN with the key script; block_out holds the block it gave back.
    int run(const std::string& script);
    // Runs body as the program, after the handshake's block is in place.
    int run_body(std::function<void()> body, const std::string& script = "");

    std::string files() const;  // the names in the folder, blank between
};
