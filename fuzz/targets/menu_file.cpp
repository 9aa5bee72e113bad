// fuzz_menu_file: a menu file of any length and content as the main menu (and
// as the first submenu), loaded, drawn, saved, edited and left.
#include <cstdint>
#include <string>

#include "fuzz/harness/sessions.h"

namespace {

// Adapter by a checksum of the bytes, so the colour and monochrome paths both run.
Adapter adapter_for(const uint8_t* data, size_t size) {
    unsigned sum = 0;
    for (size_t i = 0; i < size; i++) sum += data[i];
    return sum % 3 == 0 ? Adapter::mono : sum % 3 == 1 ? Adapter::cga : Adapter::vga;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static SimFolder folder{FolderPlace::memory};
    folder.clean();
    std::string bytes(reinterpret_cast<const char*>(data), size);
    folder.put("VAKO0000.VKO", bytes);
    folder.put("VAKO0001.VKO", bytes);

    SimOptions options;
    options.adapter = adapter_for(data, size);
    options.mode = options.adapter == Adapter::mono ? 7 : 3;
    MenuSession session(folder, options);
    // Save the heading; store item A unchanged; delete it; go into item B and
    // back; leave.
    for (const char* name :
         {"F4", "Enter", "F2", "PgDn", "F3", "J", "Down", "Enter", "Esc", "Esc", "AltX"})
        session.keys.add(KeyStep{{key_word(name)}, 0});
    session.max_runs = 2;
    session.run();
    folder.clean();  // its files given back before the input ends, as the PC's are
    return 0;
}
