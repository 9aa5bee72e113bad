// fuzz_menu_keys: whole runs of VAKOMAIN, started again as the launcher does,
// driven by a fuzzed key sequence over all keys, typing, macros that build and
// enter submenus, and timed waits.
//
// Input: a set-up byte (starting files and display), then one alphabet step a byte.
#include <cstdint>
#include <cstring>

#include "tests/support/builders.h"
#include "fuzz/harness/sessions.h"

namespace {

const size_t max_steps = 600;

void set_up(uint8_t choice, SimFolder& folder, SimOptions* options) {
    switch (choice % 6) {
    case 0: break;  // an empty directory: the main menu is built
    case 1: put_menu_tree(folder); break;
    case 2:
        put_menu_tree(folder);
        put_settings(folder, 1);
        break;
    case 3: {  // the main menu in the older 2217-byte layout, read-only
        std::string old(2217, '\0');
        std::memcpy(&old[32], "GAMMEL MENY", 11);
        std::memcpy(&old[117], "Gammel", 6);
        folder.put("VAKO0000.VKO", old, true);
        break;
    }
    case 4:
        put_menu_tree(folder);
        options->dos_major = 3;
        options->dos_minor = 30;
        break;
    default:
        put_menu_tree(folder);
        put_settings(folder, -1);
        break;
    }
    int display = (choice / 6) % 4;
    options->adapter = display == 1 ? Adapter::mono : display == 2 ? Adapter::cga : Adapter::vga;
    options->mode = display == 1 ? 7 : display == 3 ? 1 : 3;
    if (display == 0 && (choice & 0x80)) options->rows = 50;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static SimFolder folder{FolderPlace::memory};
    if (size == 0) return 0;
    folder.clean();
    SimOptions options;
    set_up(data[0], folder, &options);
    MenuSession session(folder, options);
    size_t steps = size - 1 < max_steps ? size - 1 : max_steps;
    session.keys.add_bytes(menu_alphabet(), data + 1, steps);
    session.max_runs = 6;
    session.run();
    folder.clean();  // its files given back before the input ends, as the PC's are
    return 0;
}
