// The checks made before the dialog: the launcher file is there, writable and
// long enough to hold the block, and the menu program is beside it.
#include "config/launcher_config.h"
#include "pc/pc.h"
#include "texts/texts.h"

namespace vakoinst {

// Reports the first check that fails only.
static const char* first_failed_check() {
    int16_t attr = dos_get_attr(LAUNCHER_FILE_NAME);
    if (attr < 0) return txt_config_launcher_missing;
    if (attr & DOS_ATTR_READ_ONLY) return txt_config_launcher_read_only;
    if (dos_get_attr(MENU_PROGRAM_NAME) < 0) return txt_config_menu_program_missing;

    int16_t handle = dos_open(LAUNCHER_FILE_NAME, DOS_READ);
    if (handle < 0) return txt_config_open_failed;
    int32_t size = dos_seek(handle, 0, DOS_SEEK_END);
    dos_close(handle);
    // Writing the block into a shorter file would extend it, and such a file
    // cannot be the launcher anyway.
    if (size < LAUNCHER_MIN_SIZE) return txt_config_launcher_too_short;
    return 0;
}

int16_t check_launcher_files() {
    config_failed = 1;
    const char* message = first_failed_check();
    if (message) {
        show_error_box(message);
        return 0;
    }
    config_failed = 0;
    return 1;
}

}  // namespace vakoinst
