// fuzz_config_keys: whole runs of VAKOINST driven by a fuzzed key sequence.
//
// Input: a set-up byte (launcher file, menu program, display), then one
// alphabet step a byte.
#include <cstdint>

#include "tests/support/builders.h"
#include "fuzz/harness/sessions.h"

namespace {

const size_t max_steps = 300;

void set_up(uint8_t choice, SimFolder& folder, SimOptions* options) {
    static const size_t sizes[] = {300, 88, 87, 4000};
    put_launcher(folder, sizes[choice % 4], (choice & 0x10) != 0, (choice & 0x20) != 0);
    static const int modes[] = {3, 7, 1, 0, 0x13};
    int mode = modes[(choice >> 2) % 4 + ((choice & 0x40) ? 1 : 0)];
    options->mode = mode;
    options->adapter = mode == 7 ? Adapter::mono : Adapter::vga;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static SimFolder folder{FolderPlace::memory};
    if (size == 0) return 0;
    folder.clean();
    SimOptions options;
    set_up(data[0], folder, &options);
    KeyDriver keys;
    size_t steps = size - 1 < max_steps ? size - 1 : max_steps;
    keys.add_bytes(config_alphabet(), data + 1, steps);
    run_config_session(folder, options, keys);
    folder.clean();  // its files given back before the input ends, as the PC's are
    return 0;
}
