// Window stack: framed pop-up windows with title, shadow and opening
// animation, up to ten deep, closed without a trace. Absolute 1-based positions.
#pragma once
#include <stdint.h>

enum : int16_t { FRAME_NONE = 0, FRAME_SINGLE = 1, FRAME_DOUBLE = 2 };

// 1 when the window is open, 0 when refused (nothing changed then).
int16_t win_open(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t fill_attr,
                 int16_t frame_attr, const char* title, int16_t style);
void win_close();
void set_explode(int16_t flag);
void set_shadow(int16_t flag);
void draw_frame(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t fill_attr,
                int16_t frame_attr, int16_t style);

void windows_reset();
