#include "screen/utils.h"

#include <stdarg.h>

#include "pc/bios_data.h"
#include "rt/format.h"
#include "screen/video.h"

namespace {

struct UtilsState {
    FarPtr direct;        // start of the active page, for put_cell
    int16_t direct_cols;  // screen width put_cell uses to find a row
    int16_t snow_check;   // wait for the vertical retrace before each store
    int16_t reverse;
    int16_t cursor_is_shown;
};

constexpr UtilsState utils_initial = {{0x0000, COLOUR_TEXT_SEG}, 80, 0, 0, 1};
UtilsState us = utils_initial;

ScreenInfo screen_info() {
    ScreenInfo info;
    get_scr_info(&info);
    return info;
}

// Modes 0, 2 and 7 are black and white or monochrome; all others colour.
bool mono_mode(int16_t mode) { return mode == 0 || mode == 2 || mode == 7; }

// Formats into a 400-byte buffer and writes the text centred on the cursor's
// row of the window. Too wide a text gives a column of 0 or less, which
// goto_xy may refuse: the text then starts where the cursor was. The text is
// written as it is (a percent sign in it is printed); with line_end, CR LF
// follow, and the result counts them.
int16_t write_centred(const char* fmt, va_list args, bool line_end) {
    char text[400];
    uint16_t len = rt_vformat(text, sizeof text, fmt, args);
    ScreenInfo info = screen_info();
    int16_t w = (int16_t)(info.win_right - info.win_left + 1);
    int16_t y = where_y();
    goto_xy((int16_t)(w / 2 - (int16_t)len / 2 + 1), y);
    if (line_end) return scr_printf("%s\r\n", text);
    scr_puts(text);
    return (int16_t)len;
}

}  // namespace

void put_cell(int16_t x, int16_t y, int16_t ch, int16_t attr) {
    if (us.snow_check)
        while (!(port_in(CRT_STATUS_COLOUR) & CRT_STATUS_RETRACE)) {
        }
    uint16_t off = (uint16_t)(us.direct.off + ((y - 1) * us.direct_cols + (x - 1)) * 2);
    poke16(us.direct.seg, off, (uint16_t)((attr & 0xFF) << 8 | shown_char((uint8_t)ch)));
}

void set_snow_check(int16_t flag) { us.snow_check = flag; }

FarPtr direct_init() {
    get_active_page_start(&us.direct);
    us.direct_cols = scr_width();
    return us.direct;
}

void draw_box(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    direct_init();
    int16_t a = get_attr();
    put_cell(x1, y1, 0xDA, a);
    put_cell(x1, y2, 0xC0, a);
    for (int16_t x = (int16_t)(x1 + 1); x < x2; x++) {
        put_cell(x, y1, 0xC4, a);
        put_cell(x, y2, 0xC4, a);
    }
    put_cell(x2, y1, 0xBF, a);
    put_cell(x2, y2, 0xD9, a);
    for (int16_t y = (int16_t)(y1 + 1); y < y2; y++) {
        put_cell(x1, y, 0xB3, a);
        put_cell(x2, y, 0xB3, a);
    }
}

void scroll_up(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    bios_scroll_up(1, (uint8_t)get_attr(), (uint8_t)(y1 - 1), (uint8_t)(x1 - 1), (uint8_t)(y2 - 1),
                   (uint8_t)(x2 - 1));
}

void scroll_down(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    bios_scroll_down(1, (uint8_t)get_attr(), (uint8_t)(y1 - 1), (uint8_t)(x1 - 1),
                     (uint8_t)(y2 - 1), (uint8_t)(x2 - 1));
}

void clr_rect(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    bios_scroll_up(0, (uint8_t)get_attr(), (uint8_t)(y1 - 1), (uint8_t)(x1 - 1), (uint8_t)(y2 - 1),
                   (uint8_t)(x2 - 1));
}

void clr_row(int16_t y, int16_t attr) {
    int16_t x = where_x();
    int16_t row = where_y();
    bios_scroll_up(0, (uint8_t)attr, (uint8_t)(y - 1), 0, (uint8_t)(y - 1),
                   (uint8_t)(scr_width() - 1));
    goto_xy(x, row);
}

int16_t print_centred(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    int16_t n = write_centred(fmt, args, false);
    va_end(args);
    return n;
}

int16_t print_centred_ln(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    int16_t n = write_centred(fmt, args, true);
    va_end(args);
    return n;
}

int16_t get_vid_mode() { return screen_info().video_mode; }

int16_t scr_width() { return screen_info().cols; }

int16_t scr_height() { return screen_info().rows; }

int16_t get_page() { return (int16_t)(int8_t)peek8(BDA_SEG, BDA_ACTIVE_PAGE); }

void set_page(int16_t n) { bios_select_page((uint8_t)n); }

int16_t get_attr() { return screen_info().attr; }

int16_t get_fg() { return (int16_t)(get_attr() & 0x0F); }

int16_t get_bg() { return (int16_t)((get_attr() / 16) & 7); }

void set_fg_auto(int16_t colour) { set_fg(mono_mode(get_vid_mode()) ? 7 : colour); }

void set_bg_auto(int16_t colour) { set_bg(mono_mode(get_vid_mode()) ? 0 : colour); }

void set_blink(int16_t on) {
    int16_t a = get_attr();
    set_attr(on ? (a | 0x80) : (a & 0x7F));
}

int16_t get_reverse() { return us.reverse; }

void set_reverse(int16_t on) {
    if (mono_mode(get_vid_mode())) {
        int16_t keep = (int16_t)(get_attr() & 0x80);
        set_attr(keep | (on ? 0x70 : 0x07));
    } else if (on != us.reverse) {
        // The background has three bits, the foreground four: a bright
        // foreground becomes a background with bit 7, and back it is dim.
        int16_t fg = get_fg();
        int16_t bg = get_bg();
        set_fg(bg);
        set_bg(fg);
    }
    us.reverse = on;
}

void cursor_on() {
    if (get_vid_mode() == 7) bios_set_cursor_shape(11, 12);
    else if (scr_height() == 43) bios_set_cursor_shape(6, 0);
    else bios_set_cursor_shape(6, 7);
    us.cursor_is_shown = 1;
}

void cursor_off() {
    bios_set_cursor_shape(0x20, 0);
    us.cursor_is_shown = 0;
}

int16_t cursor_shown() { return us.cursor_is_shown; }

void utils_reset() { us = utils_initial; }
