// F2: the item editor. The dialog edits a working copy; the item, and the
// submenu file it may gain or lose, change only when it is left without ESC.
#include "menu/edit/item_editor.h"

#include "menu/core/launcher.h"
#include "menu/core/menu_file.h"
#include "menu/core/menu_layout.h"
#include "menu/core/menu_screen.h"
#include "menu/core/menu_state.h"
#include "menu/core/submenu_files.h"
#include "menu/edit/dialog_text.h"
#include "menu/edit/text_field.h"
#include "rt/text.h"
#include "screen/fields.h"
#include "screen/keyboard.h"
#include "screen/utils.h"
#include "screen/video.h"
#include "screen/windows.h"
#include "texts/texts.h"

namespace {

struct WorkItem {
    char text[sizeof MenuItem::text];
    int16_t is_submenu;
    char submenu_file[sizeof MenuItem::submenu_file];
    char directory[sizeof MenuItem::directory];
    char command[sizeof MenuItem::command];
    int16_t wait;
};

enum : int16_t {
    FIELD_TEXT,
    FIELD_SUBMENU,
    FIELD_DIRECTORY,
    FIELD_COMMAND,
    FIELD_WAIT,
    FIELD_PAST_LAST
};

void draw_fields(const WorkItem& w, int16_t label) {
    put_at(23, 2, label, "[");
    set_attr(dialog_fill_attr);
    goto_xy(24, 2);
    scr_printf("%-30.30s", w.text);
    put_at(54, 2, label, "]");
    put_at(28, 4, label, "[");
    put_at(29, 4, dialog_fill_attr, yes_no_text(w.is_submenu));
    put_at(32, 4, label, "]");
    if (w.is_submenu) {
        // A submenu item has no directory, command or wait to show.
        for (int16_t y = 6; y <= 10; y += 2) {
            set_attr(label);
            goto_xy(3, y);
            clr_eol();
        }
        return;
    }
    put_at(3, 6, label, txt_edit_directory);
    set_attr(dialog_fill_attr);
    scr_printf("%-45.45s", w.directory);
    put_at(69, 6, label, "]");
    put_at(3, 8, label, txt_edit_command);
    set_attr(dialog_fill_attr);
    scr_printf("%-45.45s", w.command);
    put_at(69, 8, label, "]");
    put_at(3, 10, label, txt_edit_wait);
    put_at(24, 10, dialog_fill_attr, yes_no_text(w.wait));
    put_at(27, 10, label, "]");
}

// Asks before a submenu is turned back into a plain item; 1 for yes.
int16_t confirm_turning_back() {
    if (!win_open(10, 9, 71, 14, error_fill_attr, error_frame_attr, txt_verify_title, FRAME_DOUBLE))
        return 0;
    goto_xy(1, 2);
    print_centred_ln("%s", txt_verify_submenu_gone);
    int16_t yes = ask_yes_no(txt_verify_continue);
    win_close();
    return yes;
}

// What a change of the submenu flag brings with it.
void apply_submenu_rules(WorkItem& w) {
    if (!w.is_submenu && w.submenu_file[0] != 0) {
        if (menu_has_submenus(w.submenu_file)) {
            show_error_box(txt_edit_has_submenus);
            w.is_submenu = 1;
        } else if (confirm_turning_back()) {
            w.submenu_file[0] = 0;
        } else {
            w.is_submenu = 1;
        }
    } else if (w.is_submenu && w.submenu_file[0] == 0) {
        rt_strcpy_bounded(w.submenu_file, sizeof w.submenu_file, free_submenu_name());
        // With every number taken the item cannot become a submenu.
        if (w.submenu_file[0] == 0) w.is_submenu = 0;
    }
}

// One trailing backslash goes, but a root stays a root: "\\" and "C:\\" would
// otherwise become the current directory of the drive.
void tidy_directory(char* directory) {
    remove_blanks(directory);
    uint16_t n = rt_strlen(directory);
    if (n == 0 || directory[n - 1] != '\\') return;
    bool root = n == 1 || (n == 3 && directory[1] == ':');
    if (!root) directory[n - 1] = 0;
}

// Runs the dialog on w; returns the key that ended it.
int16_t run_dialog(WorkItem& w) {
    int16_t label = label_attr;
    put_at(3, 2, label, txt_edit_text);
    put_at(3, 4, label, txt_edit_is_submenu);
    int16_t n = FIELD_TEXT;
    int16_t key = KEY_ESC;
    for (;;) {
        draw_fields(w, label);
        switch (n) {
        case FIELD_TEXT:
            goto_xy(24, 2);
            key = edit_line(w.text, 30, input_attr, dialog_fill_attr);
            if (w.text[0] == 0) key = KEY_ESC;
            break;
        case FIELD_SUBMENU:
            goto_xy(29, 4);
            key = edit_yes_no(&w.is_submenu, input_attr, dialog_fill_attr);
            apply_submenu_rules(w);
            break;
        case FIELD_DIRECTORY:
            goto_xy(24, 6);
            key = edit_line(w.directory, 45, input_attr, dialog_fill_attr);
            tidy_directory(w.directory);
            break;
        case FIELD_COMMAND:
            goto_xy(24, 8);
            key = edit_line(w.command, 45, input_attr, dialog_fill_attr);
            break;
        default:
            goto_xy(24, 10);
            key = edit_yes_no(&w.wait, input_attr, dialog_fill_attr);
            break;
        }
        if (key == KEY_ESC) return key;
        if (key == KEY_UP) {
            if (n > FIELD_TEXT) n--;
        } else if (key == KEY_DOWN || key == KEY_ENTER) {
            n++;
        } else if (key == KEY_PGDN) {
            n = FIELD_PAST_LAST;
        }
        int16_t last = w.is_submenu ? FIELD_SUBMENU : FIELD_WAIT;
        if (n > last) return key;
    }
}

// A new submenu file, built in the second image with the item's text spread
// as its heading. False when it could not be written.
bool create_submenu_file(const WorkItem& w) {
    char heading[sizeof heading_seed];
    rt_strcpy_bounded(heading, sizeof heading, w.text);
    rt_upper_ascii(heading);
    spread_letters(heading, (int16_t)(sizeof heading - 1));
    menu_build_default(&scratch_menu, new_menu_colours, w.submenu_file, heading);
    // The new file's own mark: none is there yet; should another session
    // have made it just now, the save leaves theirs alone.
    FileMark mark;
    mark_missing(&mark);
    return menu_write(scratch_menu, w.submenu_file, &mark);
}

}  // namespace

void edit_item() {
    if (!is_item(comm.current_item)) return;
    MenuItem& item = menu.items[comm.current_item];
    WorkItem w;
    field_to_text(w.text, sizeof w.text, item.text, sizeof item.text);
    w.is_submenu = item.is_submenu;
    field_to_text(w.submenu_file, sizeof w.submenu_file, item.submenu_file,
                  sizeof item.submenu_file);
    field_to_text(w.directory, sizeof w.directory, item.directory, sizeof item.directory);
    field_to_text(w.command, sizeof w.command, item.command, sizeof item.command);
    w.wait = item.wait;
    // A name left in a plain item names no submenu of its own: should the item
    // become one, it takes a fresh name rather than a file someone else holds.
    if (!item.is_submenu) w.submenu_file[0] = 0;

    if (!win_open(5, 6, 76, 18, dialog_fill_attr, dialog_frame_attr, txt_edit_title, FRAME_DOUBLE))
        return;
    int16_t key = run_dialog(w);
    win_close();
    if (key == KEY_ESC) return;

    // A change that does not reach the disk is taken back whole, so that the
    // menu on screen is the one on disk; the error box has said why.
    bool created = w.is_submenu && !item.is_submenu;
    if (created && !create_submenu_file(w)) return;
    MenuItem before = item;
    text_to_field(item.text, sizeof item.text, w.text);
    item.is_submenu = w.is_submenu;
    text_to_field(item.submenu_file, sizeof item.submenu_file, w.submenu_file);
    text_to_field(item.directory, sizeof item.directory, w.directory);
    text_to_field(item.command, sizeof item.command, w.command);
    item.wait = w.wait;
    if (!menu_save()) {
        item = before;
        if (created) delete_submenu_file(w.submenu_file);
        return;
    }
    // The old submenu file goes only once no saved menu names it any more.
    if (before.is_submenu && !w.is_submenu) delete_submenu_file(before.submenu_file);
}
