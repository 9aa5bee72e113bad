#include "pc/dos/interrupts.h"

uint16_t data_segment() {
    uint16_t ds;
    asm("movw %%ds, %0" : "=r"(ds));
    return ds;
}

bool int21(Regs* r) {
    uint16_t ax = r->ax, bx = r->bx, cx = r->cx, dx = r->dx, si = r->si, di = r->di;
    uint16_t es = r->es ? r->es : data_segment();
    bool carry;
    // ES goes in and out through memory; the operand is read before anything
    // moves the stack, and ES is set equal to DS again before the end.
    asm volatile(
        "movw %[es], %%es\n\t"
        "int $0x21\n\t"
        "movw %%es, %[es]\n\t"
        "pushw %%ds\n\t"
        "popw %%es"
        : "+a"(ax), "+b"(bx), "+c"(cx), "+d"(dx), "+S"(si), "+D"(di), [es] "+m"(es), "=@ccc"(carry)
        :
        : "memory");
    r->ax = ax;
    r->bx = bx;
    r->cx = cx;
    r->dx = dx;
    r->si = si;
    r->di = di;
    r->es = es;
    return carry;
}

void int10(Regs* r) {
    uint16_t ax = r->ax, bx = r->bx, cx = r->cx, dx = r->dx;
    asm volatile(
        "pushl %%ebp\n\t"
        "int $0x10\n\t"
        "popl %%ebp"
        : "+a"(ax), "+b"(bx), "+c"(cx), "+d"(dx)
        :
        : "esi", "edi", "memory", "cc");
    r->ax = ax;
    r->bx = bx;
    r->cx = cx;
    r->dx = dx;
}
