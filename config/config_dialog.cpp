// The dialog's three fields: the drive of the menu program, its directory and
// the full path of COMMAND.COM.
#include "config/launcher_config.h"
#include "config/vakoinst.h"
#include "rt/text.h"
#include "screen/fields.h"
#include "screen/keyboard.h"
#include "screen/utils.h"
#include "screen/video.h"
#include "texts/texts.h"

namespace vakoinst {

enum : int16_t { FIELD_DRIVE = 0, FIELD_DIRECTORY = 1, FIELD_COMMAND = 2, FIELD_DONE = 3 };
enum : int16_t { FIELD_WIDTH = 40, DRIVE_COLUMN = 54, DRIVE_ROW = 12 };

static void draw_field(int16_t x, int16_t y, const char* format, int16_t close_x, const char* value,
                       int16_t label) {
    set_attr(label);
    goto_xy(x, y);
    scr_putc('[');
    set_attr(main_fill_attr);
    scr_printf(format, value);
    set_attr(label);
    goto_xy(close_x, y);
    scr_putc(']');
}

static void draw_fields(int16_t label) {
    char drive[2] = {(char)(launcher_config.menu_drive + 'A'), 0};
    draw_field(53, 12, "%s:", 56, drive, label);
    draw_field(15, 14, "%-40.40s", 56, launcher_config.menu_directory, label);
    draw_field(15, 16, "%-40.40s", 56, launcher_config.command_interpreter, label);
    set_attr(main_fill_attr);
}

static int16_t is_drive_field_key(int16_t key) {
    return key == KEY_ESC || key == KEY_ENTER || key == KEY_DOWN || key == KEY_PGDN ||
           (key >= 'A' && key <= 'Z');
}

// The drive is one letter, taken at once; other keys than the ones that leave
// the field do nothing here.
static int16_t edit_drive() {
    goto_xy(DRIVE_COLUMN, DRIVE_ROW);
    set_attr(input_attr);
    scr_putc(launcher_config.menu_drive + 'A');
    goto_xy(DRIVE_COLUMN, DRIVE_ROW);
    set_attr(main_fill_attr);

    int16_t key;
    do {
        cursor_on();
        key = get_key();
        if (key == KEY_TAB) key = KEY_DOWN;
        cursor_off();
        if (key >= 'a' && key <= 'z') key = (int16_t)(key - 'a' + 'A');
    } while (!is_drive_field_key(key));
    if (key >= 'A' && key <= 'Z') {
        launcher_config.menu_drive = (uint8_t)(key - 'A');
        key = KEY_ENTER;
    }

    goto_xy(DRIVE_COLUMN, DRIVE_ROW);
    scr_putc(launcher_config.menu_drive + 'A');
    return key;
}

// The leading backslash can make a full field one character too long for the
// stored form: then the typed text stays in the field, unstored, and the
// caller keeps the user there. Returns 0 in that case.
static int16_t store_directory(int16_t key) {
    char work[sizeof launcher_config.menu_directory + 1];
    rt_strcpy_bounded(work, sizeof launcher_config.menu_directory, launcher_config.menu_directory);
    normalise_directory(work);
    if (rt_strlen(work) < sizeof launcher_config.menu_directory) {
        rt_strcpy_bounded(launcher_config.menu_directory, sizeof launcher_config.menu_directory,
                          work);
        return key;
    }
    if (key == KEY_ESC) return key;  // nothing is written after ESC anyway
    show_error_box(txt_config_directory_too_long);
    return 0;
}

static int16_t edit_directory() {
    goto_xy(16, 14);
    int16_t key =
        edit_line(launcher_config.menu_directory, FIELD_WIDTH, input_attr, main_fill_attr);
    return store_directory(key);
}

static int16_t edit_command() {
    goto_xy(16, 16);
    int16_t key =
        edit_line(launcher_config.command_interpreter, FIELD_WIDTH, input_attr, main_fill_attr);
    normalise_command_path(launcher_config.command_interpreter);
    return key;
}

int16_t config_dialog() {
    int16_t field = FIELD_DRIVE;
    goto_xy(1, 18);
    print_centred("%s", txt_config_esc_hint);
    set_attr(label_attr);
    goto_xy(15, 12);
    scr_puts(txt_config_label_drive);
    goto_xy(15, 13);
    scr_puts(txt_config_label_directory);
    goto_xy(15, 15);
    scr_puts(txt_config_label_command);

    int16_t key;
    do {
        draw_fields(label_attr);
        if (field == FIELD_DRIVE) key = edit_drive();
        else if (field == FIELD_DIRECTORY) key = edit_directory();
        else key = edit_command();

        if (key == KEY_ENTER || key == KEY_DOWN) field++;
        else if (key == KEY_UP && field > FIELD_DRIVE) field--;
        else if (key == KEY_PGDN) field = FIELD_DONE;
    } while (field < FIELD_DONE && key != KEY_ESC);

    if (key == KEY_ESC) user_aborted = 1;
    return key;
}

}  // namespace vakoinst
