// The screen blanker: the lines of the blanking text jump to a new place and
// colour every 10 seconds until a key is pressed or the mouse clicked; that key
// or click is swallowed.
#include "menu/edit/screen_saver.h"

#include "menu/core/menu_state.h"
#include "menu/core/palette.h"
#include "menu/edit/idle.h"
#include "menu/edit/text_field.h"
#include "pc/pc.h"
#include "rt/clock.h"
#include "rt/random.h"
#include "rt/text.h"
#include "screen/keyboard.h"
#include "screen/pointer.h"
#include "screen/video.h"
#include "screen/windows.h"

namespace {

const int16_t SHOWN_SLOTS = 5;
const int16_t SLOT_SIZE = sizeof settings.blank_text[0];

// A random number in 1..k, as r * k / 32768 + 1 in 32 bits.
int16_t random_upto(int16_t k) {
    if (k < 1) k = 1;
    return (int16_t)((int32_t)rt_rand() * k / 32768 + 1);
}

// The lines in use: those before the first empty slot.
int16_t lines_in_use(int16_t* longest) {
    int16_t n = 0;
    *longest = 0;
    while (n < SHOWN_SLOTS && settings.blank_text[n][0] != 0) {
        int16_t length = (int16_t)rt_strnlen(settings.blank_text[n], SLOT_SIZE);
        if (length > *longest) *longest = length;
        n++;
    }
    return n;
}

void show_lines(int16_t n, int16_t longest, int16_t cols, int16_t rows) {
    clr_window();
    set_fg(random_upto(7));
    int16_t x = random_upto(cols - longest);
    int16_t y = random_upto(rows - n);
    for (int16_t i = 0; i < n; i++) {
        char line[SLOT_SIZE + 1];
        field_to_text(line, sizeof line, settings.blank_text[i], SLOT_SIZE);
        goto_xy(x, y + i);
        scr_puts(line);
    }
    set_attr(PLAIN_ATTR);
}

}  // namespace

void screen_saver() {
    idle_seconds = 0;
    // Neither hook may run while the saver waits, or they would re-enter it.
    clr_idle_hook();
    clr_key_filter();
    int16_t longest;
    int16_t n = lines_in_use(&longest);
    ScreenInfo info;
    get_scr_info(&info);
    if (win_open(1, 1, info.cols, info.rows, 0, 0, "", FRAME_NONE)) {
        int16_t countdown = 0;
        Click click;
        bool clicked = false;
        while (!bios_key_ready() && !(clicked = pointer_take_click(&click))) {
            if (countdown == 0) {
                show_lines(n, longest, info.cols, info.rows);
                countdown = 100;
            }
            rt_delay_ms(100);
            countdown--;
        }
        // The key or click that ends the blanking reaches nothing else.
        if (!clicked) get_key();
        win_close();
    }
    set_idle_hook(idle_tick);
    set_key_filter(reset_idle);
}
