// Direct video layer: one text window, a current attribute and the cursor,
// characters stored straight into the active page's video memory. Every public
// call initialises the layer on first use. Positions are 1-based.
#pragma once
#include <stdint.h>
#include "pc/bios_data.h"
#include "pc/pc.h"

struct ScreenInfo {
    uint8_t win_left, win_top, win_right, win_bottom;  // 1-based, absolute
    uint8_t attr;
    uint8_t initial_attr;  // found under the cursor at initialisation
    uint8_t video_mode;
    uint8_t rows;          // as vid_rows
    uint8_t cols;          // low byte of vid_cols
    uint8_t cur_x, cur_y;  // relative to the window, 1-based
};
static_assert(sizeof(ScreenInfo) == 11, "ScreenInfo is eleven bytes");

int16_t vid_cols();
int16_t vid_rows();
FarPtr vid_ptr();
// Start of the active page's text into *page: the mode's video segment, with
// the BIOS page start as the offset (vid_ptr holds the same address folded
// into the segment). Inline and stored through a pointer, as that takes the
// least code in the DOS build.
inline void get_active_page_start(FarPtr* page) {
    page->seg = text_segment(peek8(BDA_SEG, BDA_VIDEO_MODE));
    page->off = peek16(BDA_SEG, BDA_PAGE_OFFSET);
}
void scr_putc(int16_t ch);
// The byte that shows the code page 865 character ch under the code page DOS
// reports: ø and Ø become ö and Ö under code page 437; all else is itself.
uint8_t shown_char(uint8_t ch);
void scr_puts(const char* s);
// Formats into a 400-byte buffer (longer text is cut) and writes it.
int16_t scr_printf(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void set_attr(int16_t a);
void set_fg(int16_t colour);
void set_bg(int16_t colour);
void set_window(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void clr_window();
void goto_xy(int16_t x, int16_t y);
int16_t where_x();
int16_t where_y();
void get_scr_info(ScreenInfo* info);
// buf holds (x2 - x1 + 1) * (y2 - y1 + 1) cells of two bytes, row after row.
void save_rect(int16_t x1, int16_t y1, int16_t x2, int16_t y2, FarPtr buf);
void restore_rect(int16_t x1, int16_t y1, int16_t x2, int16_t y2, FarPtr buf);
// Bit 8 of mode asks for the 8x8 font (43 or 50 rows) on EGA and VGA.
void set_text_mode(int16_t mode);
void ins_line();
void del_line();
void clr_eol();

// This layer alone back to uninitialised.
void video_reset();
// Back to the state of a fresh program start (every module of the library).
void screen_reset();
