// DOS version, drive, date and time, memory blocks, PSP and program exit.
#include "pc/dos/interrupts.h"
#include "pc/pc.h"

namespace {

Regs call(uint16_t ax, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0) {
    Regs r = {ax, bx, cx, dx, 0, 0, 0};
    int21(&r);
    return r;
}

}  // namespace

// Set by the start-up code before main runs: DOS 2 has no ah=62h.
extern "C" {
uint16_t vako_psp_segment;
}

uint8_t dos_major() { return (uint8_t)call(0x3000).ax; }

uint8_t dos_minor() { return (uint8_t)(call(0x3000).ax >> 8); }

uint8_t dos_get_drive() { return (uint8_t)call(0x1900).ax; }

void dos_set_drive(uint8_t drive) { call(0x0E00, 0, 0, drive); }

// DOS before 3.3 does not know the function and leaves BX as it was.
uint16_t dos_code_page() { return call(0x6601).bx; }

void dos_get_date(DosDate* date) {
    Regs r = call(0x2A00);
    date->year = r.cx;
    date->month = (uint8_t)(r.dx >> 8);
    date->day = (uint8_t)r.dx;
    date->weekday = (uint8_t)r.ax;
}

void dos_get_time(DosTime* time) {
    Regs r = call(0x2C00);
    time->hour = (uint8_t)(r.cx >> 8);
    time->minute = (uint8_t)r.cx;
    time->second = (uint8_t)(r.dx >> 8);
    time->hundredths = (uint8_t)r.dx;
}

FarPtr dos_list_of_lists() {
    Regs r = {0x5200, 0, 0, 0, 0, 0, 0};
    int21(&r);
    FarPtr p = {r.bx, r.es};
    return p;
}

uint16_t dos_psp() { return vako_psp_segment; }

uint16_t dos_alloc(uint16_t paragraphs) {
    Regs r = {0x4800, paragraphs, 0, 0, 0, 0, 0};
    return int21(&r) ? 0 : r.ax;
}

void dos_free(uint16_t segment) {
    if (segment == 0) return;  // int21 would take 0 for our own data segment
    Regs r = {0x4900, 0, 0, 0, 0, 0, segment};
    int21(&r);
}

uint16_t dos_largest_free() {
    Regs r = {0x4800, 0xFFFF, 0, 0, 0, 0, 0};
    // Asking for 1 MB always fails; BX then holds the largest block.
    return int21(&r) ? r.bx : 0xFFFF;
}

void dos_exit(uint8_t code) {
    call((uint16_t)(0x4C00 | code));
    __builtin_unreachable();
}
