#include "bench/bench_menu.h"

#include <cstdio>
#include <cstring>

MenuFile bench_menu(const std::string& directory, const std::vector<std::string>& commands) {
    MenuFile m;
    std::memset(&m, 0, sizeof m);
    std::memcpy(m.header_text, "Datafil for VAKOLINE.\r\n\x1a", 24);
    m.format_word = 369;
    std::snprintf(m.heading, sizeof m.heading, "H O V E D M E N Y");
    // The colours a new menu gets.
    m.frame_colour = 0x57;
    m.item_colour = 0x5F;
    m.heading_colour = 0x5A;
    m.topline_colour = 0x5E;
    for (int i = 0; i < MENU_ITEMS; i++) {
        MenuItem& it = m.items[i];
        it.letter = item_letter((int16_t)i);
        std::snprintf(it.text, sizeof it.text, "Program %c", 'A' + i);
        std::snprintf(it.directory, sizeof it.directory, "%s", directory.c_str());
        const std::string& command = commands[(size_t)i < commands.size() ? i : commands.size() - 1];
        std::snprintf(it.command, sizeof it.command, "%s", command.c_str());
    }
    return m;
}

bool write_bench_menu(const std::string& path, const MenuFile& m) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(&m, sizeof m, 1, f) == 1;
    return std::fclose(f) == 0 && ok;
}
