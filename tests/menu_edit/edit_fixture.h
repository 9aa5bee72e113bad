// A piece of the menu program run from a key script in a folder of menu
// files and vako.cfg, with the block naming the menu and item on screen.
#pragma once
#include <functional>
#include <string>

#include "tests/support/sim_run.h"

class EditTest : public SimRun {
protected:
    // Runs body with the program's state reset; 0 when body returned, 124
    // when it still waited for a key at the end of the script.
    int run(const std::string& script, std::function<void()> body);
    // What start-up does before the key loop: settings, launcher block, video
    // set-up, the menu named in the block; then the menu screen is drawn.
    static void start_menu();

    std::string menu_file = "VAKO0000.VKO";  // the block's menu on screen
    int current_item = 0;                    // and its highlighted item
};
