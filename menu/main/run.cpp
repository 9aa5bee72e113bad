/*
 * Two ways to run something: run_item and shell_exit only leave a request in comm and exit_mode,
 * after which menu_loop returns, while run_here runs its command on the spot and comes back to the
 * menu.
 */
#include "menu/main/run.h"

#include "menu/core/launcher.h"
#include "menu/core/menu_file.h"
#include "menu/core/menu_screen.h"
#include "menu/core/menu_state.h"
#include "menu/info/memory_overview.h"
#include "menu/main/screen_setup.h"
#include "pc/pc.h"
#include "rt/format.h"
#include "rt/system.h"
#include "rt/text.h"
#include "screen/video.h"
#include "texts/texts.h"

void run_item() {
    const MenuItem* item = &menu.items[comm.current_item];
    exit_mode = EXIT_RUN;
    rt_strcpy_bounded(comm.directory, sizeof comm.directory, item->directory);
    char command[sizeof item->command + 1];
    rt_strcpy_bounded(command, sizeof command, item->command);
    // An item command of "dir" becomes the tail " /C dir".
    rt_format(comm.command_tail, sizeof comm.command_tail, " /C %s", command);
    comm.wait_for_key = item->wait;
}

void shell_exit() {
    exit_mode = EXIT_SHELL;
    rt_strcpy_bounded(comm.directory, sizeof comm.directory, "\\");
    rt_strcpy_bounded(comm.command_tail, sizeof comm.command_tail, " ");
    comm.wait_for_key = 0;
}

void memory_report() {
    if (dos_major() < 4) memory_overview();
    else run_here(txt_memory_command);
}

void run_here(const char* command_text) {
    // The idle hooks come off and the saved mode returns before the command runs; init_screen must
    // precede the redraw, as it sets the mode and palette again.
    restore_screen();
    scr_printf(txt_running, command_text);
    rt_system(command_text);
    press_key_line();
    init_screen();
    draw_menu_screen();
}
