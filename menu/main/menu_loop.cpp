#include "menu/main/menu_loop.h"

#include "menu/core/launcher.h"
#include "menu/core/menu_file.h"
#include "menu/core/menu_layout.h"
#include "menu/core/menu_screen.h"
#include "menu/core/menu_state.h"
#include "menu/edit/colours.h"
#include "menu/edit/heading_editor.h"
#include "menu/edit/item_delete.h"
#include "menu/edit/item_editor.h"
#include "menu/edit/settings.h"
#include "menu/info/info_box.h"
#include "menu/main/menu_clicks.h"
#include "menu/main/run.h"
#include "pc/pc.h"
#include "rt/text.h"
#include "screen/keyboard.h"
#include "screen/video.h"
#include "texts/texts.h"

static int16_t bar_x() { return item_x(comm.current_item, ITEM_TEXT_X); }
static int16_t bar_y() { return item_row(comm.current_item); }

// The cursor stands at the start of the bar in item_attr.
static void unhighlight() { write_item_text(comm.current_item, true); }

static void move_bar(int16_t item) {
    unhighlight();
    comm.current_item = item;
}

static bool is_main_menu() {
    uint16_t n = rt_strnlen(comm.menu_file, sizeof comm.menu_file);
    return n == rt_strlen(main_menu_name) && rt_memcmp(comm.menu_file, main_menu_name, n) == 0;
}

static void enter_submenu(const MenuItem* item) {
    // The name comes from a menu file: used only when it is a bare name.
    if (!is_bare_name(item->submenu_file, sizeof item->submenu_file)) {
        show_error_box(txt_menu_bad_name);
        return;
    }
    char text[sizeof item->text + 1];
    rt_strcpy_bounded(text, sizeof text, item->text);
    rt_strcpy_bounded(heading_seed, sizeof heading_seed, text);
    rt_upper_ascii(heading_seed);
    rt_strcpy_bounded(comm.menu_file, sizeof comm.menu_file, item->submenu_file);
    comm.current_item = 0;
    menu_load();
    heading_seed[0] = 0;
    draw_menu_screen();
}

static void back_to_main_menu() {
    if (is_main_menu()) return;
    rt_memcpy(comm.menu_file, main_menu_name, sizeof comm.menu_file);
    comm.current_item = 0;
    menu_load();
    draw_menu_screen();
}

static void quit() {
    exit_mode = EXIT_QUIT;
    rt_strcpy_bounded(comm.directory, sizeof comm.directory, "\\");
    comm.command_tail[0] = 0;
}

// Return on the current item; true when the loop ends.
static bool choose_item() {
    const MenuItem* item = &menu.items[comm.current_item];
    if (item->text[0] == 0) return false;
    if (item->is_submenu) {
        enter_submenu(item);
        return false;
    }
    run_item();
    return true;
}

// An edit whose file another session changed meanwhile was not saved (and
// was taken back): the menu as it now is on disk is shown, then the box.
static void after_edit() {
    if (!menu_program.changed_elsewhere) return;
    menu_program.changed_elsewhere = 0;
    load_settings();
    menu_load();
    draw_menu_screen();
    show_error_box(txt_changed_elsewhere);
}

// The keys that change a menu or open the command interpreter; the locked
// menu refuses them.
static bool refused_as_locked() {
    if (!pc_menus_locked()) return false;
    show_error_box(txt_menus_locked);
    return true;
}

// One key of the menu screen; true when the loop ends.
static bool dispatch(int16_t key) {
    int16_t item = comm.current_item;
    bool left_column = item_column(item) == 0;
    switch (key) {
    case KEY_ENTER: return choose_item();
    case KEY_ESC: back_to_main_menu(); break;
    case KEY_DOWN:
    case KEY_TAB:
        if (item < MENU_ITEMS - 1) move_bar((int16_t)(item + 1));
        break;
    case KEY_UP:
    case KEY_SHIFT_TAB:
        if (item > 0) move_bar((int16_t)(item - 1));
        break;
    case KEY_RIGHT:
        if (item + ITEMS_PER_COLUMN < MENU_ITEMS) move_bar((int16_t)(item + ITEMS_PER_COLUMN));
        break;
    case KEY_LEFT:
        if (item - ITEMS_PER_COLUMN >= 0) move_bar((int16_t)(item - ITEMS_PER_COLUMN));
        break;
    case KEY_HOME: move_bar(0); break;
    case KEY_END: move_bar(MENU_ITEMS - 1); break;
    case KEY_PGUP: move_bar(left_column ? 0 : ITEMS_PER_COLUMN); break;
    case KEY_PGDN: move_bar(left_column ? ITEMS_PER_COLUMN - 1 : MENU_ITEMS - 1); break;
    case KEY_F1: show_info_box(); break;
    case KEY_F2:
    case KEY_F3:
    case KEY_F4:
    case KEY_F5:
    case KEY_F6:
        if (refused_as_locked()) break;
        if (key == KEY_F2) edit_item();
        if (key == KEY_F3) delete_item();
        if (key == KEY_F4) edit_heading();
        if (key == KEY_F5) choose_colours();
        if (key == KEY_F6) edit_settings();
        if (key == KEY_F2 || key == KEY_F3) unhighlight();
        after_edit();
        break;
    case KEY_F9: memory_report(); break;
    case KEY_F10:
        if (refused_as_locked()) break;
        shell_exit();
        return true;
    case KEY_ALT_X: quit(); return true;
    default: break;
    }
    return false;
}

void menu_loop() {
    draw_menu_screen();
    for (;;) {
        if (!is_item(comm.current_item)) comm.current_item = 0;
        int16_t x = bar_x(), y = bar_y();
        set_attr(highlight_attr);
        goto_xy(x, y);
        write_item_text(comm.current_item, true);
        set_attr(item_attr);
        goto_xy(x, y);

        // Clicks count only here: dialogs and fields keep to the keyboard.
        set_click_map(menu_click_keys);
        int16_t key = get_key();
        clr_click_map();
        int16_t chosen = item_of_letter(key);
        if (is_item(chosen)) {
            move_bar(chosen);
            key = KEY_ENTER;
        }
        if (dispatch(key)) return;
    }
}
