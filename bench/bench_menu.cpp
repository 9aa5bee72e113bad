/*
 * Builds the menu in memory and writes the struct's raw bytes as the file.
 */
#include "bench/bench_menu.h"

#include <cstdio>

#include "tests/support/builders.h"

MenuFile bench_menu(const std::string& directory, const std::vector<std::string>& commands) {
    MenuFile m = empty_menu();
    for (int i = 0; i < MENU_ITEMS; i++) {
        char text[16];
        std::snprintf(text, sizeof text, "Program %c", 'A' + i);
        // commands must hold at least one entry; with two, items 2 and up all get commands[1].
        const std::string& command =
            commands[(size_t)i < commands.size() ? i : commands.size() - 1];
        set_item(&m, i, text, directory.c_str(), command.c_str());
    }
    return m;
}

bool write_bench_menu(const std::string& path, const MenuFile& m) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(&m, sizeof m, 1, f) == 1;
    // Closed even after a failed write; buffered bytes may fail only here.
    return std::fclose(f) == 0 && ok;
}
