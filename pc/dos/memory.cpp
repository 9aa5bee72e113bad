// Far memory by segment:offset. The compiler keeps DS = ES = SS; each asm
// statement that loads another segment register puts it back before it ends.
#include <stddef.h>

#include "pc/dos/interrupts.h"
#include "pc/pc.h"

// FS is borrowed because compiled code relies on DS, ES and SS. The offset is widened with zeros,
// since the 32-bit address must stay below 64 KB.
uint8_t peek8(uint16_t seg, uint16_t off) {
    uint8_t value;
    asm volatile(
        "pushw %%fs\n\t"
        "movw %w1, %%fs\n\t"
        "movb %%fs:(%k2), %0\n\t"
        "popw %%fs"
        : "=q"(value)
        : "r"(seg), "r"((uint32_t)off)
        : "memory");
    return value;
}

// off must not be FFFFh: the word would cross the end of the segment.
uint16_t peek16(uint16_t seg, uint16_t off) {
    uint16_t value;
    asm volatile(
        "pushw %%fs\n\t"
        "movw %w1, %%fs\n\t"
        "movw %%fs:(%k2), %0\n\t"
        "popw %%fs"
        : "=r"(value)
        : "r"(seg), "r"((uint32_t)off)
        : "memory");
    return value;
}

void poke8(uint16_t seg, uint16_t off, uint8_t value) {
    asm volatile(
        "pushw %%fs\n\t"
        "movw %w0, %%fs\n\t"
        "movb %2, %%fs:(%k1)\n\t"
        "popw %%fs"
        :
        : "r"(seg), "r"((uint32_t)off), "q"(value)
        : "memory");
}

// The word is stored by one instruction, so an interrupt handler cannot see it half written.
void poke16(uint16_t seg, uint16_t off, uint16_t value) {
    asm volatile(
        "pushw %%fs\n\t"
        "movw %w0, %%fs\n\t"
        "movw %2, %%fs:(%k1)\n\t"
        "popw %%fs"
        :
        : "r"(seg), "r"((uint32_t)off), "r"(value)
        : "memory");
}

// Words first, then the odd byte.
#define VAKO_COPY "shrl $1, %%ecx\n\trep movsw\n\tadcl %%ecx, %%ecx\n\trep movsb\n\t"

// VAKO_COPY on 5 bytes: the shift leaves ECX 2 and the carry set, two words are moved, then ECX is
// 0 and adcl makes it 1 for the last byte. This works because the string moves leave the flags
// alone.
void far_read(FarPtr src, void* dst, uint16_t count) {
    uint32_t si = src.off, di = near_offset(dst), cx = count;
    // The segment is held in a register, as a memory operand would be read through the changed DS.
    asm volatile(
        "pushw %%ds\n\t"
        "movw %w3, %%ds\n\t" VAKO_COPY "popw %%ds"
        : "+S"(si), "+D"(di), "+c"(cx)
        : "r"(src.seg)
        : "memory", "cc");
}

// Only ES changes here, since the source is near data. The segment is not advanced during the
// copy, so dst.off + count must stay within 64 KB.
void far_write(FarPtr dst, const void* src, uint16_t count) {
    uint32_t si = near_offset(src), di = dst.off, cx = count;
    asm volatile(
        "pushw %%es\n\t"
        "movw %w3, %%es\n\t" VAKO_COPY "popw %%es"
        : "+S"(si), "+D"(di), "+c"(cx)
        : "r"(dst.seg)
        : "memory", "cc");
}

// Both segments are replaced, so neither area need lie in the program's own data; they are popped
// in reverse order.
void far_copy(FarPtr dst, FarPtr src, uint16_t count) {
    uint32_t si = src.off, di = dst.off, cx = count;
    asm volatile(
        "pushw %%ds\n\t"
        "pushw %%es\n\t"
        "movw %w3, %%es\n\t"
        "movw %w4, %%ds\n\t" VAKO_COPY
        "popw %%es\n\t"
        "popw %%ds"
        : "+S"(si), "+D"(di), "+c"(cx)
        : "r"(dst.seg), "r"(src.seg)
        : "memory", "cc");
}

// The compiler calls these for structure copies and clears; nothing else of a
// C library is linked.
extern "C" void* memcpy(void* dst, const void* src, size_t count) {
    // The move writes through ES, so it depends on ES being equal to DS.
    uint32_t si = near_offset(src), di = near_offset(dst), cx = count;
    asm volatile("rep movsb" : "+S"(si), "+D"(di), "+c"(cx) : : "memory");
    return dst;
}

extern "C" void* memmove(void* dst, const void* src, size_t count) {
    uint32_t si = near_offset(src), di = near_offset(dst), cx = count;
    // From 100 to 104 with count 10, 104 lies below 110, so the copy starts at the last bytes, 109
    // and 113. A count of 0 always takes the forward branch, so cx - 1 cannot wrap.
    if (di <= si || di >= si + cx) {
        asm volatile("rep movsb" : "+S"(si), "+D"(di), "+c"(cx) : : "memory");
    } else {
        // Overlapping with the destination above: copy from the end down.
        si += cx - 1;
        di += cx - 1;
        // cld is essential: the other copies here expect the direction flag to be clear.
        asm volatile("std\n\trep movsb\n\tcld" : "+S"(si), "+D"(di), "+c"(cx) : : "memory");
    }
    return dst;
}

// Only the low byte of value is stored.
extern "C" void* memset(void* dst, int value, size_t count) {
    uint32_t di = near_offset(dst), cx = count;
    asm volatile("rep stosb" : "+D"(di), "+c"(cx) : "a"(value) : "memory");
    return dst;
}
