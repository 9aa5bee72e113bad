// The menu every benchmark uses: 14 items "Program A" to "Program N", as the
// menu program itself would save them.
#pragma once
#include <string>
#include <vector>

#include "menu/core/menu_file.h"

// Item i runs commands[i] (the last one for the items after it) in directory.
MenuFile bench_menu(const std::string& directory, const std::vector<std::string>& commands);
// false when the file cannot be written.
bool write_bench_menu(const std::string& path, const MenuFile& m);
