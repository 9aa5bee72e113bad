#include "screen/video.h"

#include <stdarg.h>

#include "pc/bios_data.h"
#include "rt/format.h"
#include "screen/fields.h"
#include "screen/keyboard.h"
#include "screen/pointer.h"
#include "screen/utils.h"
#include "screen/windows.h"

namespace {

// Positions are held 0-based and absolute, each in 8 bits.
struct VideoState {
    uint8_t initialised;
    uint8_t left, top, right, bottom;
    uint16_t row_bytes;
    uint8_t cur_x, cur_y;
    FarPtr video;
    uint8_t attr;
    uint8_t initial_attr;
    uint8_t code_page_asked, code_page_437;
};

VideoState vs;

uint8_t active_page() { return peek8(BDA_SEG, BDA_ACTIVE_PAGE); }

bool ega_present() { return bios_ega_info() != 0x10; }

void vid_get_cursor() {
    uint16_t pos = peek16(BDA_SEG, bda_cursor_pos(active_page()));
    vs.cur_x = (uint8_t)(pos & 0xFF);
    vs.cur_y = (uint8_t)(pos >> 8);
}

void vid_set_cursor() { bios_set_cursor_pos(active_page(), vs.cur_y, vs.cur_x); }

void vid_init() {
    vs.initialised = 1;  // first, so that the queries below do not start again
    FarPtr page;
    get_active_page_start(&page);
    vs.video.seg = (uint16_t)(page.seg + page.off / 16);
    vs.video.off = (uint16_t)(page.off % 16);
    uint8_t attr = (uint8_t)(bios_read_char_attr(active_page()) >> 8);
    vs.attr = attr;
    vs.initial_attr = attr;
    vs.left = 0;
    vs.top = 0;
    vs.right = (uint8_t)(vid_cols() - 1);
    vs.bottom = (uint8_t)(vid_rows() - 1);
    vs.row_bytes = (uint16_t)(2 * vid_cols());
    vid_get_cursor();
}

void ensure_init() {
    if (!vs.initialised) vid_init();
}

// Address of the absolute 0-based cell (x, y) of the active page.
FarPtr cell_ptr(int16_t x, int16_t y) {
    FarPtr p = vs.video;
    p.off = (uint16_t)(p.off + 2 * x + y * vs.row_bytes);
    return p;
}

void line_feed() {
    if (vs.cur_y + 1 > vs.bottom) {
        bios_scroll_up(1, vs.attr, vs.top, vs.left, vs.bottom, vs.right);
        vs.cur_y = vs.bottom;
    } else {
        vs.cur_y++;
    }
}

// One character at the cursor; the hardware cursor is left alone.
void vid_putc(uint8_t ch) {
    switch (ch) {
    case 0x0A: line_feed(); break;
    case 0x0D: vs.cur_x = vs.left; break;
    case 0x07: bios_teletype(0x07, active_page()); break;
    case 0x08:
        if (vs.cur_x > vs.left) vs.cur_x--;
        break;
    default: {
        FarPtr p = cell_ptr(vs.cur_x, vs.cur_y);
        poke16(p.seg, p.off, (uint16_t)(vs.attr << 8 | shown_char(ch)));
        // Wrap (and scroll) as soon as the last cell of a line is written.
        if (vs.cur_x + 1 > vs.right) {
            vs.cur_x = vs.left;
            line_feed();
        } else {
            vs.cur_x++;
        }
        break;
    }
    }
}

}  // namespace

// Code page 437 has no place for the 865 letters ø and Ø (its codes for them
// are ¢ and ¥): there they are shown as ö and Ö, the way Norwegian was written
// on such PCs. DOS is asked only once one of them is to be shown.
uint8_t shown_char(uint8_t ch) {
    if (ch != 0x9B && ch != 0x9D) return ch;
    if (!vs.code_page_asked) {
        vs.code_page_asked = 1;
        vs.code_page_437 = dos_code_page() == 437;
    }
    if (!vs.code_page_437) return ch;
    return ch == 0x9B ? 0x94 : 0x99;
}

namespace {

// Copies the rectangle's rows between video memory and a packed buffer.
void copy_rect(int16_t x1, int16_t y1, int16_t x2, int16_t y2, FarPtr buf, bool to_screen) {
    uint16_t row_len = (uint16_t)((x2 - x1 + 1) * 2);
    for (int16_t y = y1; y <= y2; y++) {
        FarPtr cells = cell_ptr((int16_t)(x1 - 1), (int16_t)(y - 1));
        if (to_screen) far_copy(cells, buf, row_len);
        else far_copy(buf, cells, row_len);
        buf.off = (uint16_t)(buf.off + row_len);
    }
}

}  // namespace

int16_t vid_cols() {
    ensure_init();
    return (int16_t)peek16(BDA_SEG, BDA_COLUMNS);
}

int16_t vid_rows() {
    ensure_init();
    if (!ega_present()) return 25;
    return (int16_t)(peek8(BDA_SEG, BDA_ROWS_MINUS_1) + 1);
}

FarPtr vid_ptr() {
    ensure_init();
    return vs.video;
}

void scr_putc(int16_t ch) {
    ensure_init();
    vid_get_cursor();
    vid_putc((uint8_t)ch);
    vid_set_cursor();
}

void scr_puts(const char* s) {
    ensure_init();
    vid_get_cursor();
    for (; *s; s++) vid_putc((uint8_t)*s);
    vid_set_cursor();
}

int16_t scr_printf(const char* fmt, ...) {
    ensure_init();
    char text[400];
    va_list args;
    va_start(args, fmt);
    uint16_t len = rt_vformat(text, sizeof text, fmt, args);
    va_end(args);
    scr_puts(text);
    return (int16_t)len;
}

void set_attr(int16_t a) {
    ensure_init();
    vs.attr = (uint8_t)a;
}

void set_fg(int16_t colour) {
    ensure_init();
    vs.attr = (uint8_t)((vs.attr & 0xF0) | (colour & 0x0F));
}

void set_bg(int16_t colour) {
    ensure_init();
    vs.attr = (uint8_t)((vs.attr & 0x0F) | ((colour & 0x0F) * 16));
}

void set_window(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    ensure_init();
    vs.left = (uint8_t)(x1 - 1);
    vs.top = (uint8_t)(y1 - 1);
    vs.right = (uint8_t)(x2 - 1);
    vs.bottom = (uint8_t)(y2 - 1);
    vs.cur_x = vs.left;
    vs.cur_y = vs.top;
    vid_set_cursor();
}

void clr_window() {
    ensure_init();
    bios_scroll_up(0, vs.attr, vs.top, vs.left, vs.bottom, vs.right);
    vs.cur_x = vs.left;
    vs.cur_y = vs.top;
    vid_set_cursor();
}

void goto_xy(int16_t x, int16_t y) {
    ensure_init();
    // Modulo 256 and no test against the left and top edges: a position left
    // of the window that still lands on the screen is taken.
    uint8_t col = (uint8_t)(vs.left + x - 1);
    uint8_t row = (uint8_t)(vs.top + y - 1);
    if (col > vs.right || row > vs.bottom) return;
    vs.cur_x = col;
    vs.cur_y = row;
    vid_set_cursor();
}

int16_t where_x() {
    ensure_init();
    return (uint8_t)(vs.cur_x - vs.left + 1);
}

int16_t where_y() {
    ensure_init();
    return (uint8_t)(vs.cur_y - vs.top + 1);
}

void get_scr_info(ScreenInfo* info) {
    ensure_init();
    vid_get_cursor();
    info->win_left = (uint8_t)(vs.left + 1);
    info->win_top = (uint8_t)(vs.top + 1);
    info->win_right = (uint8_t)(vs.right + 1);
    info->win_bottom = (uint8_t)(vs.bottom + 1);
    info->attr = vs.attr;
    info->initial_attr = vs.initial_attr;
    info->video_mode = peek8(BDA_SEG, BDA_VIDEO_MODE);
    info->rows = (uint8_t)vid_rows();
    info->cols = (uint8_t)vid_cols();
    info->cur_x = (uint8_t)(vs.cur_x - vs.left + 1);
    info->cur_y = (uint8_t)(vs.cur_y - vs.top + 1);
}

void save_rect(int16_t x1, int16_t y1, int16_t x2, int16_t y2, FarPtr buf) {
    ensure_init();
    copy_rect(x1, y1, x2, y2, buf, false);
}

void restore_rect(int16_t x1, int16_t y1, int16_t x2, int16_t y2, FarPtr buf) {
    ensure_init();
    copy_rect(x1, y1, x2, y2, buf, true);
}

void set_text_mode(int16_t mode) {
    ensure_init();
    bios_set_mode((uint8_t)mode);
    if ((mode & 0x100) && ega_present()) {
        bios_select_page(0);
        bios_load_font_8x8(0);  // 43 rows on an EGA, 50 on a VGA
        if (peek8(BDA_SEG, BDA_ROWS_MINUS_1) == 42) {
            // The EGA's cursor emulation would turn the shape wrong at 43 rows.
            uint8_t info = peek8(BDA_SEG, BDA_EGA_INFO);
            poke8(BDA_SEG, BDA_EGA_INFO, (uint8_t)(info | 0x01));
            bios_set_cursor_shape(6, 0);
            poke8(BDA_SEG, BDA_EGA_INFO, info);
        }
        port_out(CRTC_INDEX_COLOUR, 0x14);  // CRT controller: underline location
        port_out(CRTC_DATA_COLOUR, 7);
    }
    vid_init();
}

void ins_line() {
    ensure_init();
    vid_get_cursor();
    bios_scroll_down(1, vs.attr, vs.cur_y, vs.left, vs.bottom, vs.right);
}

void del_line() {
    ensure_init();
    vid_get_cursor();
    bios_scroll_up(1, vs.attr, vs.cur_y, vs.left, vs.bottom, vs.right);
}

void clr_eol() {
    ensure_init();
    vid_get_cursor();
    bios_scroll_up(0, vs.attr, vs.cur_y, vs.cur_x, vs.cur_y, vs.right);
}

void video_reset() {
    VideoState fresh = {};
    vs = fresh;
}

void screen_reset() {
    video_reset();
    windows_reset();
    keyboard_reset();
    pointer_reset();
    utils_reset();
    fields_reset();
}
