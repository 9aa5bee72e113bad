/*
 * Runs a dialog in which one background and four foregrounds are picked with the arrow keys while
 * a small sample menu shows the result. The choices live in a local value array, which the preview
 * and the marker read, so ESC leaves the menu untouched. Enter packs them into the menu's colour
 * fields and saves; when the save fails, the fields and new_menu_colours are put back before the
 * screen is redrawn.
 */
#include "menu/edit/colours.h"

#include "menu/core/launcher.h"
#include "menu/core/menu_file.h"
#include "menu/core/menu_screen.h"
#include "menu/core/menu_state.h"
#include "menu/core/palette.h"
#include "rt/text.h"
#include "screen/keyboard.h"
#include "screen/utils.h"
#include "screen/video.h"
#include "screen/windows.h"
#include "texts/texts.h"

enum { ROW_BACKGROUND = 0, ROW_COUNT = 5 };

// Rows of the dialog below the background: the menu's colour fields in the
// order frame, top and bottom text, heading, items. (The fields of the packed
// record are reached by name, never through a pointer.)
static uint16_t colour_of_row(int16_t row) {
    switch (row) {
    case 1: return menu.frame_colour;
    case 2: return menu.topline_colour;
    case 3: return menu.heading_colour;
    // Row 4 lands here, but so would the background row, which has no field of its own; callers
    // therefore start at row 1.
    default: return menu.item_colour;
    }
}

static void set_colour_of_row(int16_t row, uint16_t colour) {
    switch (row) {
    case 1: menu.frame_colour = colour; break;
    case 2: menu.topline_colour = colour; break;
    case 3: menu.heading_colour = colour; break;
    default: menu.item_colour = colour; break;
    }
}

static void draw_swatches() {
    for (int16_t row = 0; row < ROW_COUNT; row++) {
        goto_xy(3, (int16_t)(2 + 3 * row));
        scr_puts(txt_colours_labels[row]);
    }
    for (int16_t row = 0; row < ROW_COUNT; row++) {
        goto_xy(3, (int16_t)(3 + 3 * row));
        // The background has three bits, hence 8 choices; a foreground has four, hence 16.
        int16_t colours = row == ROW_BACKGROUND ? 8 : 16;
        for (int16_t c = 0; c < colours; c++) {
            set_fg(c);
            scr_putc(0xDB);
        }
    }
    set_attr(dialog_fill_attr);
}

// The little menu screen at columns 47 to 57, rows 10 to 15; value[] holds
// the background and the foregrounds of frame, top text, heading and items.
static void draw_preview(const int16_t* value) {
    set_bg(value[0]);
    clr_rect(47, 10, 57, 15);
    // The background goes in the high four bits: background 1 with foreground 14 gives 0x1E.
    int16_t bg = (int16_t)(value[0] << 4);
    int16_t frame = (int16_t)(bg | value[1]), top = (int16_t)(bg | value[2]);
    int16_t heading = (int16_t)(bg | value[3]), items = (int16_t)(bg | value[4]);
    put_cell(47, 10, 0xC9, frame);
    for (int16_t y = 11; y <= 15; y++) put_cell(47, y, 0xBA, frame);
    // The joints at rows 12 and 14 overwrite the plain edge just drawn, so they must come after
    // it.
    put_cell(47, 12, 0xCC, frame);
    put_cell(47, 14, 0xC7, frame);
    for (int16_t x = 48; x <= 57; x++) {
        put_cell(x, 10, 0xCD, frame);
        put_cell(x, 12, 0xCD, frame);
        put_cell(x, 14, 0xC4, frame);
    }
    for (int16_t i = 0; i < 4; i++) {
        put_cell((int16_t)(53 + i), 11, (uint8_t) "VAKO"[i], top);
        put_cell((int16_t)(50 + 2 * i), 13, (uint8_t)txt_colours_sample_heading[i], heading);
    }
    put_cell(54, 15, 'A', items);
    put_cell(56, 15, '-', items);
}

static void put_marker(const int16_t* value, int16_t row, int16_t ch) {
    // One row below the swatches, under the chosen colour: row 2 with value 5 puts the marker at
    // column 8, row 10.
    goto_xy((int16_t)(3 + value[row]), (int16_t)(4 + 3 * row));
    set_attr(dialog_fill_attr);
    scr_putc(ch);
}

void choose_colours() {
    int16_t value[ROW_COUNT];
    // The frame's background stands for all four fields; the mask drops the top bit of the
    // attribute, keeping the value in 0 to 7.
    value[0] = (int16_t)((menu.frame_colour >> 4) & 7);
    for (int16_t row = 1; row < ROW_COUNT; row++) value[row] = (int16_t)(colour_of_row(row) & 0x0F);
    int16_t row = 0;

    if (!win_open(20, 4, 61, 24, dialog_fill_attr, dialog_frame_attr, txt_colours_title,
                  FRAME_DOUBLE))
        return;
    goto_xy(1, 18);
    print_centred_ln("%s", txt_colours_keys);
    print_centred("%s", txt_colours_esc);
    draw_swatches();

    int16_t key;
    for (;;) {
        draw_preview(value);
        put_marker(value, row, 0x18);
        key = get_key();
        // Erased before row or value changes, as its position is worked out from both.
        put_marker(value, row, ' ');
        if (key == KEY_ENTER || key == KEY_ESC) break;
        int16_t top = row == ROW_BACKGROUND ? 7 : 15;
        if (key == KEY_DOWN && row < ROW_COUNT - 1) row++;
        if (key == KEY_UP && row > 0) row--;
        if (key == KEY_RIGHT && value[row] < top) value[row]++;
        if (key == KEY_LEFT && value[row] > 0) value[row]--;
    }
    win_close();
    if (key == KEY_ESC) return;

    uint16_t before[ROW_COUNT], kept[4];
    // Copied before keep_menu_colours runs, so that a failed save can restore it.
    rt_memcpy(kept, new_menu_colours, sizeof kept);
    for (int16_t r = 1; r < ROW_COUNT; r++) {
        before[r] = colour_of_row(r);
        // Every field gets the same background, even where they differed before.
        set_colour_of_row(r, (uint16_t)(value[0] * 16 + value[r]));
    }
    keep_menu_colours();
    if (!menu_save()) {
        // Not on disk: the colours that are there come back.
        for (int16_t r = 1; r < ROW_COUNT; r++) set_colour_of_row(r, before[r]);
        rt_memcpy(new_menu_colours, kept, sizeof kept);
    }
    // Reached after a failed save too, when the fields hold the old colours again.
    apply_menu_colours();
    draw_menu_screen();
}
