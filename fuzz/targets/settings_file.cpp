// fuzz_settings_file: vako.cfg of any length and content, loaded at start-up,
// shown by the screen blanker and the F6 dialog, and saved.
#include <cstdint>
#include <string>

#include "tests/support/builders.h"
#include "fuzz/harness/sessions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static SimFolder folder{FolderPlace::memory};
    folder.clean();
    folder.put("VAKO.CFG", std::string(reinterpret_cast<const char*>(data), size));
    folder.put("VAKO0000.VKO", menu_bytes(empty_menu("H O V E D M E N Y")));

    MenuSession session(folder, SimOptions());
    // Time for a short or negative blanking delay to start the blanker; a key
    // ends it; the F6 dialog through all its fields, stored; leave.
    session.keys.add(KeyStep{{}, 62 * 1000});
    for (const char* name :
         {"F7", "F6", "Enter", "Enter", "Enter", "Enter", "Enter", "Enter", "AltX"})
        session.keys.add(KeyStep{{key_word(name)}, 0});
    session.max_runs = 1;
    session.run();
    folder.clean();  // its files given back before the input ends, as the PC's are
    return 0;
}
