/*
 * Exchanges the launcher's block with the global comm. handshake must run first: it stores the
 * block's address, which write_back uses to copy comm back.
 */
#include "menu/core/launcher.h"

#include "menu/core/menu_state.h"
#include "menu/core/palette.h"
#include "pc/bios_data.h"
#include "pc/pc.h"
#include "rt/system.h"
#include "rt/text.h"
#include "screen/keyboard.h"
#include "screen/video.h"
#include "texts/texts.h"

const char comm_signature[11] = {'V', 'A', 'K', 'O', 'L', 'I', 'N', 'E', ' ', ' ', 0};

// Where the launcher keeps its block.
static constexpr FarPtr& launcher_block = menu_program.launcher_block;

void handshake() {
    // A far pointer lies in memory with its offset first, then its segment.
    launcher_block.off = peek16(BDA_SEG, BDA_INTER_APP);
    launcher_block.seg = peek16(BDA_SEG, BDA_INTER_APP + 2);
    far_read(launcher_block, &comm, sizeof comm);
    if (rt_memcmp(comm.signature, comm_signature, sizeof comm.signature) != 0) {
        clr_window();
        scr_printf("%s", txt_need_launcher);
        rt_exit(255);
    }
    // The previous tail becomes a text again; a length past the field keeps
    // the terminator inside it.
    uint8_t end = comm.tail_length;
    // The field has 55 bytes, so a length of 200 becomes 54, the last index.
    if (end > sizeof comm.command_tail - 1) end = sizeof comm.command_tail - 1;
    comm.command_tail[end] = 0;
}

void write_back() {
    comm.tail_length = (uint8_t)rt_strnlen(comm.command_tail, sizeof comm.command_tail - 1);
    comm.drive = dos_get_drive();
    // A drive in the directory overrides the current one: "c:\MENU" gives drive 2 and "\MENU".
    // Clearing bit 0x20 makes the letter a capital.
    if (comm.directory[1] == ':') {
        comm.drive = (uint8_t)((comm.directory[0] & ~0x20) - 'A');
        rt_memmove(comm.directory, comm.directory + 2, sizeof comm.directory - 2);
        comm.directory[sizeof comm.directory - 2] = 0;
        comm.directory[sizeof comm.directory - 1] = 0;
    }
    // The line feed replaces the NUL, so comm.command_tail is no longer a C string afterwards.
    comm.command_tail[comm.tail_length] = 0x0A;
    far_write(launcher_block, &comm, sizeof comm);
}

void press_key_line() {
    ScreenInfo info;
    get_scr_info(&info);
    goto_xy(1, info.rows);
    set_attr(PROMPT_ATTR);
    scr_puts(txt_press_key_line);
    clr_eol();
    get_key_or_click();
}
