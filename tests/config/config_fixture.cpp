/*
 * Fills the folder a VAKOINST run works on, starts the run from a key script, and reads the stored
 * block back out of the launcher.
 */
#include "config_fixture.h"

#include <filesystem>

#include "config/vakoinst.h"
#include "tests/support/host_files.h"

void ConfigRun::clear_folder() {
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        std::filesystem::remove(entry.path());
}

void ConfigRun::write_launcher(size_t size) {
    put_file("VAKO.COM", launcher_image(size));
    // Stamped last, as writing the file sets a new time.
    ASSERT_TRUE(set_host_mtime(path("VAKO.COM"), launcher_stamp));
}

void ConfigRun::write_menu_program() { put_file("VAKOMAIN.EXE", menu_program_image); }

int ConfigRun::run(const std::string& script, int (*entry)()) {
    return run_entry(script, entry ? entry : vakoinst::vakoinst_main, vakoinst::vakoinst_reset,
                     false);
}

StoredBlock stored_block(const std::vector<uint8_t>& file) {
    auto text = [&](size_t at) {
        std::string s;
        // Stops after 41 bytes even without a terminator, so the text at 6 ends before the one at
        // 47.
        for (size_t i = at; i < at + 41 && file.at(i); i++) s += (char)file[i];
        return s;
    };
    return StoredBlock{file.at(5), text(6), text(47)};
}
