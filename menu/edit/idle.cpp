// The idle hook and the key filter: the clock on row 3 of the menu screen, once
// a second, and the count of idle seconds towards the screen blanker.
#include "menu/edit/idle.h"

#include "menu/core/menu_state.h"
#include "menu/edit/screen_saver.h"
#include "pc/pc.h"
#include "screen/pointer.h"
#include "screen/utils.h"
#include "screen/video.h"

namespace {

constexpr DosTime& shown_time = menu_program.shown_time;
constexpr DosDate& shown_date = menu_program.shown_date;

void count_idle_second() {
    // A negative number of minutes blanks never, like 0.
    if (settings.blank_minutes <= 0) return;
    // Saturates rather than wrapping, so a long delay is never cut short.
    if (idle_seconds < 0xFFFF) idle_seconds++;
    if ((int32_t)idle_seconds > (int32_t)settings.blank_minutes * 60) screen_saver();
}

void draw_clock(const DosTime& now) {
    int16_t was_shown = cursor_shown();
    cursor_off();
    ScreenInfo kept;
    get_scr_info(&kept);
    set_window(1, 1, 80, 25);
    set_attr(topline_attr);

    goto_xy(48, 3);
    scr_printf("%02d", now.second);
    if (now.minute != shown_time.minute || !clock_drawn) {
        goto_xy(45, 3);
        scr_printf("%02d:", now.minute);
        if (now.hour != shown_time.hour || !clock_drawn) {
            goto_xy(42, 3);
            scr_printf("%02d:", now.hour);
            DosDate today;
            dos_get_date(&today);
            if (today.day != shown_date.day || !clock_drawn) {
                goto_xy(31, 3);
                scr_printf("%04d-%02d-%02d", today.year, today.month, today.day);
                shown_date = today;
                clock_drawn = 1;
            }
        }
    }
    shown_time = now;

    set_attr(kept.attr);
    set_window(kept.win_left, kept.win_top, kept.win_right, kept.win_bottom);
    goto_xy(kept.cur_x, kept.cur_y);
    if (was_shown) cursor_on();
}

}  // namespace

void idle_tick() {
    DosTime now;
    dos_get_time(&now);
    if (now.second == shown_time.second && clock_drawn) return;
    // The pointer stays up while nothing is drawn.
    pointer_hide();
    count_idle_second();
    draw_clock(now);
}

int16_t reset_idle(int16_t key) {
    idle_seconds = 0;
    return key;
}
