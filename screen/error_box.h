// The error box both programs show: one message in a double frame, closed with ESC.
#pragma once
#include <stdint.h>

#include "rt/text.h"
#include "screen/keyboard.h"
#include "screen/utils.h"
#include "screen/windows.h"
#include "texts/texts.h"

// Inline: each program calls it from one place only, which then costs the DOS
// code no call with its arguments.
inline void error_box(const char* message, int16_t fill, int16_t frame) {
    int16_t right = (int16_t)(27 + rt_strlen(message));
    int16_t opened = win_open(10, 6, right, 8, fill, frame, txt_error_title, FRAME_DOUBLE);
    print_centred(txt_error_format, message);
    cursor_on();
    while (get_key_or_click() != KEY_ESC) {
    }
    // A refused window must not close the one beneath it.
    if (opened) win_close();
}
