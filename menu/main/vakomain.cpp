/*
 * Runs one session of the menu program: texts and settings first, then the display, the menu and
 * its loop, and at the end the saving and the old screen. Too little memory ends it with 255
 * before settings or screen are touched; otherwise it returns 0.
 */
#include "menu/main/vakomain.h"

#include "menu/core/launcher.h"
#include "menu/core/menu_file.h"
#include "menu/core/menu_state.h"
#include "menu/edit/settings.h"
#include "menu/main/menu_loop.h"
#include "menu/main/screen_setup.h"
#include "rt/clock.h"
#include "rt/heap.h"
#include "rt/random.h"
#include "rt/system.h"
#include "rt/text.h"
#include "screen/pointer.h"
#include "screen/video.h"
#include "texts/texts.h"

void vakomain_reset() {
    menu_program = MenuProgramState{};
    screen_reset();
    rt_reset();
    texts_select_menu(TEXTS_NORWEGIAN);
}

void vakomain_linux_forms(bool on) { texts_linux_forms = on; }

int vakomain_main() {
    // The language comes first because even the out-of-memory message is one of its texts.
    texts_select_menu(texts_language_of_environment());
    if (rt_free_memory() < 15000) {
        scr_printf("%s", txt_no_memory);
        return 255;
    }
    rt_delay_ms(1);
    rt_srand((uint16_t)rt_time());
    load_settings();
    heading_seed[0] = 0;
    handshake();
    if (comm.wait_for_key) {
        pointer_start();  // a click at the prompt counts as a key too
        press_key_line();
    }
    init_screen();
    menu_default();
    rt_memset(menu.heading, 0, sizeof menu.heading);
    menu_load();
    pointer_start();  // after the display is set, as a driver wants
    menu_loop();
    write_back();
    restore_screen();
    // Printed after restore_screen, so that the closing line lands on the screen the user gets
    // back.
    if (exit_mode == EXIT_QUIT) scr_puts(txt_closing_quit);
    if (exit_mode == EXIT_SHELL) scr_puts(txt_closing_shell);
    return 0;
}
