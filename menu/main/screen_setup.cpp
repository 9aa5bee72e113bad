/*
 * Puts the display into an 80-column text mode for the menu and hands it back; init_screen records
 * the mode it found in saved_mode, which restore_screen sets again, so it has to run first.
 */
#include "menu/main/screen_setup.h"

#include "menu/core/menu_state.h"
#include "menu/core/palette.h"
#include "menu/edit/idle.h"
#include "pc/bios_data.h"
#include "pc/pc.h"
#include "rt/text.h"
#include "screen/keyboard.h"
#include "screen/utils.h"
#include "screen/video.h"

// The BIOS equipment word reports an 80-column monochrome start-up display.
static bool mono_display() {
    return (peek16(BDA_SEG, BDA_EQUIPMENT) & EQUIPMENT_DISPLAY_BITS) == EQUIPMENT_MONO_80;
}

void init_screen() {
    int16_t mode = (int16_t)(get_vid_mode() & 0xFF);
    saved_mode = mode;
    if (mode == 0) {
        // The 40-column modes 0 and 1 move to their 80-column partners, 2 and 3.
        set_text_mode(2);
    } else if (mode == 1) {
        set_text_mode(3);
    } else if (mode == 2 || mode == 3 || mode == 7) {
        if (vid_rows() != 25) {
            set_text_mode(mode);
            // The extra bit marks a screen that did not have 25 rows: mode 3 with 50 rows is kept
            // as 0x103.
            saved_mode |= 0x100;
        }
    } else {
        set_text_mode(mono_display() ? 7 : 3);
    }
    direct_init();
    set_palette(nullptr);
    rt_memcpy(new_menu_colours, default_menu_colours, sizeof new_menu_colours);
    clr_window();
    cursor_off();
    set_idle_hook(idle_tick);
    set_key_filter(reset_idle);
    idle_seconds = 0;
}

void restore_screen() {
    clr_idle_hook();
    clr_key_filter();
    set_text_mode(saved_mode);
    set_attr(PLAIN_ATTR);
    clr_window();
    cursor_on();
}
