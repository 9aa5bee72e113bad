// The files and records the tests start from: menu files as the program
// builds them, settings, the launcher's block and a launcher file of a known
// pattern. Each builder states its fact once for the unit tests, the fault
// table, the fuzz harness and the soak.
#pragma once
#include <cstddef>
#include <string>

#include "menu/core/launcher.h"
#include "menu/core/menu_file.h"
#include "menu/core/records.h"

class SimFolder;

// A record's bytes as they stand in its file.
template <class Record>
std::string image_bytes(const Record& record) {
    return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

// A menu as the program builds one: header text, format word, letters A to N,
// the default colours and this heading.
MenuFile empty_menu(const char* heading = "H O V E D M E N Y");
std::string menu_bytes(const MenuFile& menu);
// A plain item. A text that fills its whole field is stored without a
// terminator, as a file may hold it.
void set_item(MenuFile* menu, int index, const char* text, const char* directory = "",
              const char* command = "", int wait = 0);
// Makes item index a submenu item with this text and file; its directory,
// command and wait stay as they were.
void set_submenu(MenuFile* menu, int index, const char* text, const char* file);

// Blanking after `minutes`, "-SKJERMBESKYTTER-" and "Trykk en tast" on its
// first two lines.
Settings blanker_settings(int minutes);

// The block as the launcher fills it before the first start: signature, the
// menu file's name, zeros; here with the menu and item on screen as given.
CommBlock launcher_block(const char* menu_file = "VAKO0000.VKO", int current_item = 0);

// A launcher file of size bytes, byte i being i * 7 + 3, and the date and
// time it carries: 1999-01-02 03:04:06 UTC (an even second, as DOS keeps it).
std::string launcher_image(size_t size);
const long launcher_stamp = 915246246;

// Folders for the fuzz and soak runs and the fault table.
// The main menu with commands and a submenu two levels deep (VAKO0001.VKO,
// VAKO0002.VKO), a free slot between, and long fields.
void put_menu_tree(SimFolder& folder);
// VAKO.CFG as blanker_settings(minutes) builds it.
void put_settings(SimFolder& folder, int minutes);
// VAKO.COM of launcher_image(size) with launcher_stamp, and VAKOMAIN.EXE
// beside it unless without_menu_program.
void put_launcher(SimFolder& folder, size_t size, bool read_only = false,
                  bool without_menu_program = false);
// The file VAKOINST looks for beside the launcher.
const char menu_program_image[] = "MZ menu program";
