// Directory searches, interrupt 21h: the disk transfer area is the caller's
// record, set before each call, so that searches may nest.
#include "pc/dos/interrupts.h"
#include "pc/pc.h"

static void set_transfer_area(DosFind* found) {
    Regs r = {0x1A00, 0, 0, near_offset(found), 0, 0, 0};
    int21(&r);
}

int16_t dos_find_first(const char* pattern, uint16_t attr, DosFind* found) {
    set_transfer_area(found);
    Regs r = {0x4E00, 0, attr, near_offset(pattern), 0, 0, 0};
    return int21(&r) ? -1 : 0;
}

int16_t dos_find_next(DosFind* found) {
    set_transfer_area(found);
    Regs r = {0x4F00, 0, 0, 0, 0, 0, 0};
    return int21(&r) ? -1 : 0;
}
