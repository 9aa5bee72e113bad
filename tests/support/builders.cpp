/*
 * Builds the tests' records field by field and stores their raw bytes as files. The put_ functions
 * combine the builders and write the results into a SimFolder under the names the programs look
 * for. Records are zeroed before they are filled, because the whole struct goes into the file and
 * a byte left unset would differ from run to run.
 */
#include "tests/support/builders.h"

#include <algorithm>
#include <cstring>

#include "tests/support/folder.h"

namespace {

// Up to the whole field, the rest zero.
template <size_t N>
void set_field(char (&field)[N], const char* text) {
    std::memset(field, 0, N);
    // Text of N or more characters is cut to N bytes with no terminating zero. The strncpy calls
    // for heading and menu_file instead keep the last byte zero.
    std::memcpy(field, text, std::min(std::strlen(text), N));
}

}  // namespace

MenuFile empty_menu(const char* heading) {
    MenuFile m;
    std::memset(&m, 0, sizeof m);
    // 24 bytes are the text, CR, LF and 1Ah, the DOS end-of-file mark, without the literal's
    // terminating zero.
    std::memcpy(m.header_text, "Datafil for VAKOLINE.\r\n\x1a", 24);
    m.format_word = 369;
    std::strncpy(m.heading, heading, sizeof m.heading - 1);
    m.frame_colour = 0x57;
    m.item_colour = 0x5F;
    m.heading_colour = 0x5A;
    m.topline_colour = 0x5E;
    for (int16_t i = 0; i < MENU_ITEMS; i++) m.items[i].letter = item_letter(i);
    return m;
}

std::string menu_bytes(const MenuFile& menu) { return image_bytes(menu); }

void set_item(MenuFile* menu, int index, const char* text, const char* directory,
              const char* command, int wait) {
    // The index is used as given and must lie in 0 to MENU_ITEMS - 1. is_submenu keeps its value,
    // which is 0 after empty_menu.
    MenuItem& item = menu->items[index];
    set_field(item.text, text);
    set_field(item.directory, directory);
    set_field(item.command, command);
    item.wait = (int16_t)wait;
}

void set_submenu(MenuFile* menu, int index, const char* text, const char* file) {
    MenuItem& item = menu->items[index];
    set_field(item.text, text);
    item.is_submenu = 1;
    set_field(item.submenu_file, file);
}

Settings blanker_settings(int minutes) {
    Settings s;
    std::memset(&s, 0, sizeof s);
    s.blank_minutes = (int16_t)minutes;
    set_field(s.blank_text[0], "-SKJERMBESKYTTER-");
    set_field(s.blank_text[1], "Trykk en tast");
    return s;
}

CommBlock launcher_block(const char* menu_file, int current_item) {
    CommBlock b;
    std::memset(&b, 0, sizeof b);
    // Ten characters, two of them trailing spaces, and the terminating zero.
    std::memcpy(b.signature, "VAKOLINE  ", 11);
    std::strncpy(b.menu_file, menu_file, sizeof b.menu_file - 1);
    b.current_item = (int16_t)current_item;
    return b;
}

std::string launcher_image(size_t size) {
    std::string bytes(size, '\0');
    // As 7 is odd, the bytes run through all 256 values before repeating, so a small shift in a
    // copy shows. Byte 37 is 262, stored as 6.
    for (size_t i = 0; i < size; i++) bytes[i] = (char)(i * 7 + 3);
    return bytes;
}

void put_menu_tree(SimFolder& folder) {
    MenuFile main = empty_menu("H O V E D M E N Y");
    set_item(&main, 0, "Tekstbehandling", "C:\\TEKST", "wp", 1);
    // The file names given to set_submenu must match those of the put calls below, or the tree has
    // a dead branch.
    set_submenu(&main, 1, "Spill og moro", "VAKO0001.VKO");
    set_item(&main, 3, "123456789012345678901234567890",
             "C:\\123456789012345678901234567890123456789012345678",
             "12345678901234567890123456789012345678901234567890", 0);
    set_item(&main, 13, "Uten kommando", "", "", 0);
    folder.put("VAKO0000.VKO", menu_bytes(main));

    MenuFile games = empty_menu("S P I L L   O G   M O R O");
    set_submenu(&games, 0, "Brett", "VAKO0002.VKO");
    set_item(&games, 7, "Sjakk", "d:\\spill", "chess", 0);
    folder.put("VAKO0001.VKO", menu_bytes(games));

    MenuFile boards = empty_menu("BRETT");
    set_item(&boards, 0, "Go", "\\", "go", 1);
    folder.put("VAKO0002.VKO", menu_bytes(boards));
}

void put_settings(SimFolder& folder, int minutes) {
    folder.put("VAKO.CFG", image_bytes(blanker_settings(minutes)));
}

void put_launcher(SimFolder& folder, size_t size, bool read_only, bool without_menu_program) {
    folder.put("VAKO.COM", launcher_image(size), read_only);
    // Has to follow put, which gives the file the current time.
    folder.set_mtime("VAKO.COM", launcher_stamp);
    if (!without_menu_program) folder.put("VAKOMAIN.EXE", menu_program_image);
}
