// Screen utilities: direct cells at absolute positions, boxes, rectangles,
// centred text, queries, colour setters with the monochrome fallback, reverse
// video and the cursor's visibility. Positions are 1-based.
#pragma once
#include <stdint.h>
#include "pc/pc.h"

void put_cell(int16_t x, int16_t y, int16_t ch, int16_t attr);
void set_snow_check(int16_t flag);
FarPtr direct_init();
void draw_box(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void scroll_up(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void scroll_down(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void clr_rect(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void clr_row(int16_t y, int16_t attr);
// Both format into a 400-byte buffer (longer text is cut).
int16_t print_centred(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
int16_t print_centred_ln(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
int16_t get_vid_mode();
int16_t scr_width();
int16_t scr_height();
int16_t get_page();
void set_page(int16_t n);
int16_t get_attr();
int16_t get_fg();
int16_t get_bg();
void set_fg_auto(int16_t colour);
void set_bg_auto(int16_t colour);
void set_blink(int16_t on);
int16_t get_reverse();
void set_reverse(int16_t on);
void cursor_on();
void cursor_off();
int16_t cursor_shown();

void utils_reset();
