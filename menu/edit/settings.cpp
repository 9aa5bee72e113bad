// vako.cfg: the blanking delay and the blanking text. Loaded once at start-up,
// changed and written only by the F6 dialog.
#include "menu/edit/settings.h"

#include "menu/core/menu_screen.h"
#include "menu/core/menu_state.h"
#include "menu/core/records.h"
#include "menu/core/safe_save.h"
#include "menu/edit/dialog_text.h"
#include "menu/edit/text_field.h"
#include "pc/pc.h"
#include "rt/format.h"
#include "rt/text.h"
#include "screen/fields.h"
#include "screen/keyboard.h"
#include "screen/utils.h"
#include "screen/video.h"
#include "screen/windows.h"
#include "texts/texts.h"

namespace {

const char settings_file_name[] = "vako.cfg";
// vako.cfg is replaced only by itself: a file of the settings' length.
const SavedKind settings_kind = {{sizeof(Settings), 0, 0}};
const int16_t SHOWN_SLOTS = 5;
const int16_t SLOT_SIZE = sizeof settings.blank_text[0];

// The dialog's working copy, off the stack.
constexpr Settings& work = menu_program.settings_work;

void set_defaults() {
    rt_memset(&settings, 0, sizeof settings);
    settings.blank_minutes = 10;
    text_to_field(settings.blank_text[0], SLOT_SIZE, txt_blank_line_1);
    text_to_field(settings.blank_text[1], SLOT_SIZE, txt_blank_line_2);
    text_to_field(settings.blank_text[2], SLOT_SIZE, txt_blank_line_3);
    idle_seconds = 0;
}

void draw_values(int16_t label) {
    put_at(57, 2, label, "[");
    set_attr(dialog_fill_attr);
    scr_printf("%3d", work.blank_minutes);
    put_at(61, 2, label, "]");
    for (int16_t slot = 0; slot < SHOWN_SLOTS; slot++) {
        char line[SLOT_SIZE + 1];
        field_to_text(line, sizeof line, work.blank_text[slot], SLOT_SIZE);
        put_at(28, 4 + slot, label, "[");
        set_attr(dialog_fill_attr);
        scr_printf("%-*.*s", SLOT_SIZE, SLOT_SIZE, line);
        put_at(69, 4 + slot, label, "]");
    }
}

int16_t edit_minutes() {
    char text[8];
    rt_format(text, sizeof text, "%3d", work.blank_minutes);
    goto_xy(58, 2);
    int16_t key = edit_line(text, 3, input_attr, dialog_fill_attr);
    work.blank_minutes = rt_atoi(text);
    return key;
}

int16_t edit_slot(int16_t slot) {
    // A slot may fill all 40 bytes; the field keeps at most 39 characters, so
    // that a slot it has edited always keeps its NUL.
    char line[SLOT_SIZE + 1];
    field_to_text(line, sizeof line, work.blank_text[slot], SLOT_SIZE);
    goto_xy(29, 4 + slot);
    int16_t key = edit_line(line, SLOT_SIZE - 1, input_attr, dialog_fill_attr);
    if (key != KEY_ESC) text_to_field(work.blank_text[slot], SLOT_SIZE, line);
    return key;
}

}  // namespace

void load_settings() {
    // Held, so that another session's save in progress is neither taken for
    // an interrupted one nor read half done; the mark is of the copy read.
    bool held = dos_hold_directory();
    safe_recover(settings_file_name, settings_kind);
    FileMark& mark = menu_program.settings_mark;
    int16_t handle = dos_open(settings_file_name, DOS_READ);
    if (handle < 0) {
        mark_file(settings_file_name, &mark);
        set_defaults();
    } else {
        // A short file fills what it has; the rest stays zero.
        rt_memset(&settings, 0, sizeof settings);
        mark_start(&mark);
        mark_bytes(&mark, &settings, dos_read(handle, &settings, sizeof settings));
        mark_rest(handle, &mark);
        dos_close(handle);
    }
    // A file of another length than vako.cfg's is damaged: the next save
    // sets it aside. The mark's length is the whole file's.
    damaged_settings = mark.length >= 0 && mark.length != (int32_t)sizeof settings;
    damaged_settings_length = mark.length;
    if (held) dos_release_directory();
}

bool save_settings() {
    char kept[13];
    bool damaged = damaged_settings;
    int16_t result =
        save_marked(settings_file_name, settings_kind, &settings, &menu_program.settings_mark,
                    damaged ? damaged_settings_length : -1, kept);
    if (damaged && result == SAVE_OK) damaged_settings = 0;
    if (damaged && kept[0]) show_kept_box(txt_cfg_damaged_kept, kept);
    if (result == SAVE_CHANGED_ELSEWHERE) menu_program.changed_elsewhere = 1;
    if (result == SAVE_CANNOT_CREATE) show_error_box(txt_cfg_open_failed);
    if (result == SAVE_WRITE_FAILED) show_error_box(txt_cfg_write_failed);
    return result == SAVE_OK;
}

void edit_settings() {
    rt_memcpy(&work, &settings, sizeof work);
    // A number from a hand-made or damaged file is shown as the nearest one
    // the three columns hold, and saved so when the dialog is left unchanged.
    if (work.blank_minutes > 999) work.blank_minutes = 999;
    if (work.blank_minutes < -99) work.blank_minutes = -99;
    if (!win_open(4, 6, 76, 16, dialog_fill_attr, dialog_frame_attr, txt_settings_title,
                  FRAME_DOUBLE))
        return;
    int16_t label = label_attr;
    put_at(3, 2, label, txt_settings_minutes);
    put_at(3, 4, label, txt_settings_text);
    int16_t n = 0;
    int16_t key;
    for (;;) {
        draw_values(label);
        key = n == 0 ? edit_minutes() : edit_slot(n - 1);
        if (key == KEY_ESC || key == KEY_PGDN) break;
        if (key == KEY_UP) {
            if (n > 0) n--;
        } else if (key == KEY_DOWN || key == KEY_ENTER) {
            n++;
        }
        if (n > SHOWN_SLOTS) break;
    }
    win_close();
    if (key == KEY_ESC) return;
    // The edited settings take the place of the old ones, which wait in the
    // working copy: a failed save puts them back, as they are on disk.
    uint8_t* a = reinterpret_cast<uint8_t*>(&settings);
    uint8_t* b = reinterpret_cast<uint8_t*>(&work);
    for (uint16_t i = 0; i < sizeof settings; i++) {
        uint8_t t = a[i];
        a[i] = b[i];
        b[i] = t;
    }
    if (!save_settings()) rt_memcpy(&settings, &work, sizeof settings);
}
