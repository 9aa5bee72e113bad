// The mouse pointer as the screen library keeps it. A program that wants the
// mouse calls pointer_start once; without that, or without a driver, nothing
// here touches the machine. The pointer is shown only while get_key waits, and
// only after the first click has come, so that a driver nobody uses never puts
// its pointer over the screen. It is shown once when the wait begins and
// hidden only for drawing: after the key, and by an idle hook that draws.
#pragma once
#include <stdint.h>

struct Click {
    int16_t button;  // 0 left, 1 right
    int16_t x, y;    // 1-based cell
};

void pointer_start();
// A press of the left or the right button since the last call (the left first
// when both came; the other waits for the next call). The driver's counts are
// taken, so a click read while nobody wants it is gone, not kept for later.
bool pointer_take_click(Click* click);
void pointer_show();
void pointer_hide();

void pointer_reset();
