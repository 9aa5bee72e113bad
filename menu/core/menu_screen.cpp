#include "menu/core/menu_screen.h"

#include "menu/core/launcher.h"
#include "menu/core/menu_file.h"
#include "menu/core/menu_layout.h"
#include "menu/core/menu_state.h"
#include "rt/format.h"
#include "rt/text.h"
#include "screen/error_box.h"
#include "screen/keyboard.h"
#include "screen/utils.h"
#include "screen/video.h"
#include "screen/windows.h"
#include "texts/texts.h"

void write_item_text(int16_t index, bool padded) {
    char text[sizeof menu.items[0].text + 1];
    rt_strcpy_bounded(text, sizeof text, menu.items[index].text);
    scr_printf(padded ? "%-30s" : "%s", text);
}

// The launcher could not make the item's drive and directory current, which
// it leaves in the block. The text is cut so that the box stays on the screen.
static void report_missing_directory() {
    enum { MAX_MESSAGE = 80 - 27 };
    char message[MAX_MESSAGE + 1];
    char letter = comm.drive < 26 ? (char)('A' + comm.drive) : '?';
    rt_format(message, sizeof message, txt_directory_missing, letter,
              (int)sizeof comm.directory - 1, comm.directory);
    show_error_box(message);
}

// The launcher could not start the command interpreter. VAKO.COM hands back
// the path it tried as the tail; a launcher that does not (the tail is then
// empty or a command, which starts with a blank) gets the usual name.
static void report_launcher_failed() {
    enum { MAX_MESSAGE = 80 - 27 };
    char message[MAX_MESSAGE + 1];
    const char* path = comm.command_tail;
    if (path[0] == 0 || path[0] == ' ') path = "COMMAND.COM";
    rt_format(message, sizeof message, txt_launcher_failed, path);
    show_error_box(message);
}

static void draw_frame_lines() {
    put_cell(1, 1, 0xC9, frame_attr);
    put_cell(80, 1, 0xBB, frame_attr);
    put_cell(1, 25, 0xC8, frame_attr);
    put_cell(80, 25, 0xBC, frame_attr);
    for (int16_t x = 2; x <= 79; x++) {
        put_cell(x, 1, 0xCD, frame_attr);
        put_cell(x, 4, 0xCD, frame_attr);
        put_cell(x, 22, 0xCD, frame_attr);
        put_cell(x, 25, 0xCD, frame_attr);
        put_cell(x, 6, 0xC4, frame_attr);
    }
    for (int16_t y = 2; y <= 24; y++) {
        put_cell(1, y, 0xBA, frame_attr);
        put_cell(80, y, 0xBA, frame_attr);
    }
    put_cell(1, 4, 0xCC, frame_attr);
    put_cell(80, 4, 0xB9, frame_attr);
    put_cell(1, 6, 0xC7, frame_attr);
    put_cell(80, 6, 0xB6, frame_attr);
    put_cell(1, 22, 0xCC, frame_attr);
    put_cell(80, 22, 0xB9, frame_attr);
    for (int16_t y = 7; y <= 21; y++) put_cell(41, y, 0xB3, frame_attr);
    put_cell(41, 6, 0xC2, frame_attr);
}

// The columns where the key help lines are divided.
static const int16_t help_separators[4] = {17, 33, 48, 64};

static void draw_key_help() {
    set_attr(topline_attr);
    clr_rect(2, 2, 79, 3);
    clr_rect(2, 23, 79, 24);
    goto_xy(1, 2);
    print_centred(txt_title, txt_version);
    goto_xy(2, 23);
    scr_puts(txt_key_help_1);
    goto_xy(2, 24);
    scr_puts(txt_key_help_2);
    for (int16_t x : help_separators) {
        put_cell(x, 22, 0xD1, frame_attr);
        put_cell(x, 23, 0xB3, frame_attr);
        put_cell(x, 24, 0xB3, frame_attr);
        put_cell(x, 25, 0xCF, frame_attr);
    }
    put_cell(41, 22, 0xCF, frame_attr);
}

static void draw_heading_and_items() {
    set_attr(heading_attr);
    clr_rect(2, 5, 79, 5);
    goto_xy(1, 5);
    char heading[sizeof menu.heading + 1];
    rt_strcpy_bounded(heading, sizeof heading, menu.heading);
    print_centred("%s", heading);

    set_attr(item_attr);
    clr_rect(2, 7, 40, 21);
    clr_rect(42, 7, 79, 21);
    // Each row holds item i on the left and i + ITEMS_PER_COLUMN on the right.
    for (int16_t i = 0; i < ITEMS_PER_COLUMN; i++) {
        int16_t y = item_row(i);
        int16_t right = (int16_t)(i + ITEMS_PER_COLUMN);
        put_cell(item_x(i, ITEM_LETTER_X), y, (uint8_t)menu.items[i].letter, item_attr);
        put_cell(item_x(i, ITEM_DASH_X), y, '-', item_attr);
        put_cell(item_x(right, ITEM_LETTER_X), y, (uint8_t)menu.items[right].letter, item_attr);
        put_cell(item_x(right, ITEM_DASH_X), y, '-', item_attr);
    }
    for (int16_t i = 0; i < ITEMS_PER_COLUMN; i++) {
        int16_t y = item_row(i);
        int16_t right = (int16_t)(i + ITEMS_PER_COLUMN);
        goto_xy(item_x(i, ITEM_TEXT_X), y);
        write_item_text(i, false);
        goto_xy(item_x(right, ITEM_TEXT_X), y);
        write_item_text(right, false);
    }
}

void draw_menu_screen() {
    set_attr(frame_attr);
    clr_window();
    draw_frame_lines();
    draw_key_help();
    draw_heading_and_items();
    clock_drawn = 0;  // the whole clock afresh at the next second
    screen_drawn = 1;
    int16_t error = comm.launcher_error;
    comm.launcher_error = 0;
    if (error == 1) report_launcher_failed();
    if (error == 2) report_missing_directory();
}

void show_kept_box(const char* format, const char* kept) {
    char message[80 - 27 + 1];
    rt_format(message, sizeof message, format, kept);
    show_error_box(message);
}

void show_error_box(const char* message) {
    if (!screen_drawn) draw_menu_screen();
    error_box(message, error_fill_attr, error_frame_attr);
}
