// Keyboard (int 16h), the DOS idle call (int 28h), memory size (int 12h), the
// delay (int 15h) and the I/O ports.
#include "pc/bios_data.h"
#include "pc/pc.h"

bool bios_key_ready() {
    bool none;
    uint16_t ax = 0x0100;
    asm volatile("int $0x16" : "+a"(ax), "=@ccz"(none) : : "memory");
    return !none;
}

uint16_t bios_read_key() {
    uint16_t key = 0;
    asm volatile("int $0x16" : "+a"(key) : : "memory", "cc");
    return key;
}

// The keyboard interrupt moves the tail: it must not come between the two.
// Interrupts are on again afterwards only if they were on before.
void bios_flush_keys() {
    uint16_t flags;
    asm volatile("pushfw; popw %0; cli" : "=r"(flags) : : "memory");
    poke16(BDA_SEG, BDA_KBD_HEAD, peek16(BDA_SEG, BDA_KBD_TAIL));
    if (flags & 0x0200) asm volatile("sti" : : : "memory");
}

void dos_idle() { asm volatile("int $0x28" : : : "memory", "cc"); }

uint16_t bios_memory_kb() {
    uint16_t kb;
    asm volatile("int $0x12" : "=a"(kb) : : "cc");
    return kb;
}

void pc_delay_ms(uint16_t ms) {
    if (ms == 0) return;
    uint32_t us = (uint32_t)ms * 1000;
    bool failed;
    uint16_t ax = 0x8600, cx = (uint16_t)(us >> 16), dx = (uint16_t)us;
    asm volatile("int $0x15" : "+a"(ax), "+c"(cx), "+d"(dx), "=@ccc"(failed) : : "memory");
    if (!failed) return;
    // No wait service in this BIOS: count timer ticks (55 ms each) instead.
    uint16_t ticks = (uint16_t)((ms + 54) / 55);
    uint16_t last = peek16(BDA_SEG, BDA_TICKS);
    while (ticks) {
        uint16_t now = peek16(BDA_SEG, BDA_TICKS);
        if (now != last) {
            last = now;
            ticks--;
        }
    }
}

uint8_t port_in(uint16_t port) {
    uint8_t value;
    asm volatile("inb %w1, %0" : "=a"(value) : "d"(port));
    return value;
}

void port_out(uint16_t port, uint8_t value) {
    asm volatile("outb %0, %w1" : : "a"(value), "d"(port));
}
