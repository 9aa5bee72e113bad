// VAKOINST: banner, memory check, the checks, the dialog, the patch of
// VAKO.COM and what was stored.
#include "config/vakoinst.h"

#include "config/launcher_config.h"
#include "rt/heap.h"
#include "rt/system.h"
#include "rt/text.h"
#include "screen/fields.h"
#include "screen/pointer.h"
#include "screen/utils.h"
#include "screen/video.h"
#include "screen/windows.h"
#include "texts/texts.h"

namespace vakoinst {

enum : uint16_t { MEMORY_NEEDED = 10000 };

static void set_defaults() {
    rt_memset(&launcher_config, 0, sizeof launcher_config);
    launcher_config.menu_drive = 2;  // C:
    rt_strcpy_bounded(launcher_config.menu_directory, sizeof launcher_config.menu_directory,
                      "\\VAKO");
    rt_strcpy_bounded(launcher_config.command_interpreter,
                      sizeof launcher_config.command_interpreter, "C:\\COMMAND.COM");
}

// Two paragraphs, each after a blank line.
static void write_help_text() {
    for (int16_t i = 0; i < 8; i++) {
        if (i == 0 || i == 5) scr_puts("\r\n");
        print_centred_ln("%s", txt_config_help[i]);
    }
    print_centred_ln("\r\n");
}

void run_configuration() {
    if (!check_launcher_files()) return;
    set_defaults();
    if (!win_open(5, 3, 76, 22, main_fill_attr, main_frame_attr, txt_config_title, FRAME_DOUBLE)) {
        config_failed = 1;
        return;
    }
    cursor_off();
    write_help_text();
    config_dialog();
    if (!user_aborted) write_launcher_config(&launcher_config);
    win_close();
}

static void print_summary() {
    const char* directory = launcher_config.menu_directory;
    uint16_t length = rt_strlen(directory);
    scr_printf(txt_config_summary_menu, launcher_config.menu_drive + 'A', directory);
    if (length == 0 || directory[length - 1] != '\\') scr_putc('\\');
    scr_puts(txt_config_summary_menu_name);
    scr_printf(txt_config_summary_command, launcher_config.command_interpreter);
}

int vakoinst_main() {
    texts_select_config(texts_language_of_environment());
    set_shift_tab_as_up(0);
    setup_screen();
    scr_printf(txt_config_banner, txt_version);
    if (rt_free_memory() < MEMORY_NEEDED) {
        scr_puts(txt_no_memory);
        return 255;
    }
    pointer_start();  // a right click in the dialog is Esc, a click in a box its key

    run_configuration();

    if (user_aborted) {
        scr_puts(txt_config_aborted_by_user);
        return 0;
    }
    // A check or the patch failed: a batch file must not take it for success.
    if (config_failed) {
        scr_puts(txt_config_aborted_by_error);
        return 1;
    }
    print_summary();
    return 0;
}

ConfigProgramState config_program;

void vakoinst_reset() {
    config_program = ConfigProgramState{};
    screen_reset();
    rt_reset();
    texts_select_config(TEXTS_NORWEGIAN);
}

}  // namespace vakoinst
