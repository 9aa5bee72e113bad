// Submenu files: whether one has submenus of its own, the spread heading of a
// new one, and the only way this program removes one.
#include "menu/core/submenu_files.h"

#include "menu/core/menu_file.h"
#include "menu/core/menu_state.h"
#include "pc/pc.h"
#include "rt/text.h"

int16_t menu_has_submenus(const char* file_name) {
    // The name comes from a menu file: only a bare name in this directory is read.
    if (!is_bare_name(file_name, sizeof MenuItem::submenu_file)) return 0;
    int16_t handle = dos_open(file_name, DOS_READ);
    if (handle < 0) return 0;
    int16_t got = dos_read(handle, &scratch_menu, MENU_FILE_SIZE);
    int16_t result = 0;
    if (got == (int16_t)MENU_FILE_SIZE) {
        for (int16_t i = 0; i < MENU_ITEMS; i++) {
            const MenuItem& item = scratch_menu.items[i];
            if (item.text[0] != 0 && item.is_submenu != 0) result = 1;
        }
    }
    dos_close(handle);
    return result;
}

void spread_letters(char* text, int16_t width) {
    int32_t n = rt_strlen(text);
    int32_t spread = 2 * n - 1;
    if (spread <= 1 || spread > width) return;
    // From the end backwards, so that no character is overwritten before it moves.
    text[spread] = 0;
    for (int32_t i = n - 1; i >= 0; i--) {
        text[2 * i] = text[i];
        if (i < n - 1) text[2 * i + 1] = ' ';
    }
}

// '#' stands for a digit.
static const char submenu_pattern[] = "VAKO####.VKO";

// DOS takes a name in either case: vako0001.vko is the file VAKO0001.VKO.
bool is_menu_file_name(const char* name) {
    for (int16_t i = 0; i < 12; i++) {
        char c = rt_upper_char(name[i]);
        if (submenu_pattern[i] == '#' ? c < '0' || c > '9' : c != submenu_pattern[i]) return false;
    }
    return name[12] == 0;
}

int16_t is_submenu_file_name(const char* name) {
    // The main menu is never anyone's submenu.
    return is_menu_file_name(name) && !rt_same_dos_name(name, main_menu_name);
}

void delete_submenu_file(const char* name) {
    if (!is_submenu_file_name(name)) return;
    dos_delete(name);  // a file already gone or write-protected is passed over
}
