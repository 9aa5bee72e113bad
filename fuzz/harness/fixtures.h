// Files the runs start from: menus as the program builds them, a small menu
// tree, settings, and a launcher file of a known pattern.
#pragma once
#include <string>

#include "fuzz/harness/folder.h"
#include "menu/core/menu_file.h"

// An empty menu with the default colours and the given heading.
MenuFile empty_menu_image(const char* heading);
std::string menu_bytes(const MenuFile& menu);
// Texts that fill their whole field are stored without a terminator.
void set_command(MenuFile* menu, int index, const char* text, const char* directory,
                 const char* command, int wait);
void set_submenu(MenuFile* menu, int index, const char* text, const char* file);

// The main menu with commands and a submenu two levels deep (VAKO0001.VKO,
// VAKO0002.VKO), a free slot between, and long fields.
void put_menu_tree(SimFolder& folder);
// vako.cfg with blanking after `minutes` and two lines of text.
void put_settings(SimFolder& folder, int minutes);
// VAKO.COM of size bytes (byte i is i * 7 + 3), dated 1999-01-02 03:04:06,
// and VAKOMAIN.EXE beside it unless without_menu_program.
void put_launcher(SimFolder& folder, size_t size, bool read_only = false,
                  bool without_menu_program = false);
const long launcher_stamp = 915246246;
