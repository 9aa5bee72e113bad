// fuzz_handshake: any 138 bytes at the launcher's address, then a few fuzzed
// keys on a small menu tree, and the write-back after the run.
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/harness/checks.h"
#include "tests/support/builders.h"
#include "fuzz/harness/sessions.h"
#include "pc/sim/dos_names.h"

namespace {

const size_t max_keys = 48;

// A name the menu program takes as bare has no drive or directory part, and
// DOS does not cut it to another name.
void check_bare_name_agrees(const CommBlock& block) {
    if (!is_bare_name(block.menu_file, sizeof block.menu_file)) return;
    std::string name(block.menu_file, strnlen(block.menu_file, sizeof block.menu_file)), upper;
    if (name.find_first_of("\\/:") != std::string::npos || name.find("..") != std::string::npos)
        require("taken as a bare name: " + name);
    // A trailing dot names the same file without one.
    size_t kept = name.size() - (name.back() == '.' ? 1 : 0);
    if (sim_dos_name(name, &upper) && upper.size() != kept)
        require("taken as a bare name, but DOS cuts it: " + name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static SimFolder folder{FolderPlace::memory};
    folder.clean();
    put_menu_tree(folder);

    MenuSession session(folder, SimOptions());
    std::memset(&session.block, 0, sizeof session.block);
    std::memcpy(&session.block, data, size < sizeof session.block ? size : sizeof session.block);
    check_bare_name_agrees(session.block);

    // The first key may only answer the key prompt.
    session.keys.add(KeyStep{{key_word("F7")}, 0});
    if (size > sizeof session.block) {
        size_t n = size - sizeof session.block;
        session.keys.add_bytes(menu_alphabet(), data + sizeof session.block,
                               n < max_keys ? n : max_keys);
    }
    for (const char* name : {"Esc", "Esc", "AltX"}) session.keys.add(KeyStep{{key_word(name)}, 0});
    session.max_runs = 3;
    session.run();
    folder.clean();  // its files given back before the input ends, as the PC's are
    return 0;
}
