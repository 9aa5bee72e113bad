// The configuration program's error box: one message, closed with ESC.
#include "config/launcher_config.h"
#include "rt/text.h"
#include "screen/keyboard.h"
#include "screen/utils.h"
#include "screen/windows.h"
#include "texts/texts.h"

namespace vakoinst {

void show_error_box(const char* message) {
    int16_t right = (int16_t)(27 + rt_strlen(message));
    int16_t opened = win_open(10, 6, right, 8, error_fill_attr, error_frame_attr,
                              txt_error_title, FRAME_DOUBLE);
    print_centred(txt_error_format, message);
    cursor_on();
    while (get_key() != KEY_ESC) {
    }
    // A refused window must not close the one below it.
    if (opened) win_close();
}

}  // namespace vakoinst
