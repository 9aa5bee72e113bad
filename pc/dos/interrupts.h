// Calling the BIOS and DOS from C++: registers in a record, one interrupt per
// call. Only pc/dos uses this; the programs see pc/pc.h.
#pragma once
#include <stdint.h>

struct Regs {
    uint16_t ax, bx, cx, dx, si, di;
    uint16_t es;  // 0: the program's own data segment
};

// int 21h; true when DOS set the carry flag (failure, ax the error code).
bool int21(Regs* r);
// int 10h; some BIOSes change bp, si and di, which is allowed for here.
void int10(Regs* r);

// Near pointers of the small model are offsets in the data segment.
inline uint16_t near_offset(const void* p) { return (uint16_t)(uint32_t)p; }
uint16_t data_segment();

// The program's PSP segment, stored by the start-up code.
extern "C" uint16_t vako_psp_segment;
