// Writes the block into bytes 5 to 87 of VAKO.COM; the rest of the file and
// its date and time stay as they were.
#include "config/launcher_config.h"
#include "pc/pc.h"
#include "texts/texts.h"

namespace vakoinst {

void write_launcher_config(const LauncherConfig* config) {
    int16_t handle = dos_open(LAUNCHER_FILE_NAME, DOS_READ_WRITE);
    if (handle < 0) {
        show_error_box(txt_config_open_failed);
        config_failed = 1;
        return;
    }
    uint16_t time = 0, date = 0;
    int16_t have_stamp = dos_get_stamp(handle, &time, &date) >= 0;

    // A failed seek would leave the write at the start of the file, over the
    // launcher's first instruction.
    int16_t written =
        dos_seek(handle, LAUNCHER_CONFIG_OFFSET, DOS_SEEK_SET) == LAUNCHER_CONFIG_OFFSET &&
        dos_write(handle, config, sizeof *config) == (int16_t)sizeof *config;
    // DOS may hold the data until the close: a failed close loses it.
    if (dos_close(handle) < 0) written = 0;
    if (!written) {
        show_error_box(txt_config_write_failed);
        config_failed = 1;
    }

    // Writing moved the stamp on; put back the one the file had. Without a
    // stamp read there is nothing to put back.
    if (!have_stamp) return;
    handle = dos_open(LAUNCHER_FILE_NAME, DOS_READ_WRITE);
    if (handle < 0) return;
    dos_set_stamp(handle, time, date);
    dos_close(handle);
}

}  // namespace vakoinst
