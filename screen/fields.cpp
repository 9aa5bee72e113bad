#include "screen/fields.h"

#include "pc/pc.h"
#include "rt/text.h"
#include "screen/keyboard.h"
#include "screen/utils.h"
#include "screen/video.h"
#include "texts/texts.h"

namespace {

// A stored text may be longer than its field; the working copy keeps up to
// this much of it, so characters beyond the field are not lost.
enum : uint16_t { WORK_SIZE = 256 };

int16_t shift_tab_as_up = 1;
int16_t editing_text = 0;

// Tab always, and Shift+Tab where that translation is on, become Down and Up.
int16_t translate(int16_t key) {
    if (key == KEY_TAB) return KEY_DOWN;
    if (key == KEY_SHIFT_TAB && shift_tab_as_up) return KEY_UP;
    return key;
}

void remove_trailing_blanks(char* text) {
    uint16_t len = rt_strlen(text);
    while (len > 0 && text[len - 1] == ' ') text[--len] = 0;
}

// Removes the character at pos; at the end of the text nothing happens.
void delete_at(char* work, int16_t pos) {
    int16_t len = (int16_t)rt_strlen(work);
    if (pos < len) rt_memmove(work + pos, work + pos + 1, (uint16_t)(len - pos));
}

// Inserts ch at pos and cuts the text after width characters: when the field
// is full, the last character falls off.
void insert_at(char* work, int16_t width, int16_t pos, char ch) {
    for (int16_t i = (int16_t)(width - 1); i >= pos; i--) work[i + 1] = work[i];
    work[pos] = ch;
    work[width] = 0;
}

void show_yes_no(int16_t flag) { scr_puts(flag ? txt_yes : txt_no); }

}  // namespace

int16_t edit_line(char* text, int16_t width, int16_t first_attr, int16_t edit_attr) {
    if (width < 1) width = 1;
    if (width > WORK_SIZE - 1) width = WORK_SIZE - 1;  // the working copy's room
    ScreenInfo info;
    get_scr_info(&info);
    int16_t cell_x = (int16_t)(info.win_left + info.cur_x - 1);
    int16_t cell_y = (int16_t)(info.win_top + info.cur_y - 1);
    int16_t start_x = info.cur_x;
    int16_t start_y = info.cur_y;

    char work[WORK_SIZE] = {};
    rt_strcpy_bounded(work, WORK_SIZE, text);
    int16_t length = (int16_t)rt_strlen(work);
    int16_t pos = length >= width ? (int16_t)(width - 1) : length;

    int16_t was_shown = cursor_shown();
    cursor_on();
    int16_t was_editing = editing_text;
    editing_text = 1;
    pc_text_field_waits(true);
    int16_t attr = first_attr;
    bool first_key = true;
    int16_t key;
    for (;;) {
        int16_t shown = length < width ? length : width;
        for (int16_t i = 0; i < width; i++)
            put_cell((int16_t)(cell_x + i), cell_y, i < shown ? (uint8_t)work[i] : ' ', attr);
        goto_xy((int16_t)(start_x + pos), start_y);
        key = get_key();
        if (first_key) {
            first_key = false;
            if (key >= 32) {  // typing replaces the old text
                work[0] = 0;
                length = 0;
                pos = 0;
            }
        }
        attr = edit_attr;
        key = translate(key);
        if (key == KEY_ENTER || key == KEY_ESC || key == KEY_UP || key == KEY_DOWN ||
            key == KEY_PGDN)
            break;
        if (key == KEY_BACKSPACE) {
            if (pos > 0) {
                pos--;
                delete_at(work, pos);
                length = (int16_t)rt_strlen(work);
            }
        } else if (key == KEY_DEL) {
            delete_at(work, pos);
            length = (int16_t)rt_strlen(work);
        } else if (key == KEY_END) {
            pos = length;
        } else if (key == KEY_RIGHT) {
            if (pos < length) pos++;
        } else if (key == KEY_LEFT) {
            if (pos > 0) pos--;
        } else if (key == KEY_HOME) {
            pos = 0;
        } else if (key >= 32) {
            insert_at(work, width, pos, (char)key);
            pos++;
            // A stored text longer than the field is now cut to it.
            length = length < width ? (int16_t)(length + 1) : width;
        }
        // Other control characters and extended keys (PgUp, F-keys, Alt
        // combinations, Ctrl-Break's 0) are ignored.
        if (pos >= width) pos = (int16_t)(width - 1);
    }
    editing_text = was_editing;
    pc_text_field_waits(was_editing != 0);
    remove_trailing_blanks(work);
    if (key != KEY_ESC) rt_memcpy(text, work, (uint16_t)(rt_strlen(work) + 1));
    if (!was_shown) cursor_off();
    return key;
}

int16_t edit_yes_no(int16_t* flag, int16_t first_attr, int16_t edit_attr) {
    int16_t was_shown = cursor_shown();
    int16_t x = where_x();
    int16_t y = where_y();
    set_attr(first_attr);
    show_yes_no(*flag);
    goto_xy(x, y);
    set_attr(edit_attr);
    cursor_on();
    int16_t key;
    for (;;) {
        key = translate(get_key());
        // The language's letters, either case.
        if (key == txt_yes_key[0] || key == (txt_yes_key[0] | 0x20)) {
            *flag = 1;
            key = KEY_ENTER;
        } else if (key == txt_no_key[0] || key == (txt_no_key[0] | 0x20)) {
            *flag = 0;
            key = KEY_ENTER;
        }
        if (key == KEY_ESC || key == KEY_ENTER || key == KEY_UP || key == KEY_DOWN ||
            key == KEY_PGDN)
            break;
    }
    // Over the field again, wherever the idle hook left the cursor meanwhile.
    goto_xy(x, y);
    set_attr(edit_attr);
    show_yes_no(*flag);
    if (!was_shown) cursor_off();
    return key;
}

void set_shift_tab_as_up(int16_t on) { shift_tab_as_up = on; }

void fields_reset() {
    shift_tab_as_up = 1;
    editing_text = 0;
}
