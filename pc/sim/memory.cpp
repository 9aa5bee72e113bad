// Memory by segment:offset on the simulated PC, and which PC is installed.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "pc/sim/sim_state.h"

namespace {
SimPc* installed = nullptr;
}

void sim_install(SimPc* pc) { installed = pc; }
SimPc* sim_current() { return installed; }

SimPc& sim_pc() {
    if (!installed) sim_fault("no simulated PC is installed");
    return *installed;
}

void sim_fault(const char* what) {
    std::fprintf(stderr, "simulated PC fault: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

namespace {

// Apart from sim_linear, which every access of the programs goes through, so
// that its own frame stays small.
[[noreturn]] __attribute__((noinline)) void access_fault(uint16_t seg, uint16_t off, uint32_t count,
                                                         bool past_segment) {
    char what[96];
    if (past_segment)
        std::snprintf(what, sizeof what, "access of %u bytes at %04X:%04X runs past the segment",
                      (unsigned)count, seg, off);
    else std::snprintf(what, sizeof what, "access at %04X:%04X is outside the 1 MiB", seg, off);
    sim_fault(what);
}

}  // namespace

// An access of count bytes from seg:off. Real mode offsets stop at FFFFh (a 386
// faults when an access runs past it) and memory stops at 1 MiB.
uint32_t sim_linear(uint16_t seg, uint16_t off, uint32_t count) {
    if (count == 0) return (uint32_t)seg * 16 + off;
    if ((uint32_t)off + count > 0x10000u) access_fault(seg, off, count, true);
    uint32_t linear = (uint32_t)seg * 16 + off;
    if (linear + count > 0x100000u) access_fault(seg, off, count, false);
    return linear;
}

uint8_t peek8(uint16_t seg, uint16_t off) { return sim_pc().mem[sim_linear(seg, off, 1)]; }

uint16_t peek16(uint16_t seg, uint16_t off) {
    SimPc& pc = sim_pc();
    return mem16(pc, sim_linear(seg, off, 2));
}

void poke8(uint16_t seg, uint16_t off, uint8_t value) {
    sim_pc().mem[sim_linear(seg, off, 1)] = value;
}

void poke16(uint16_t seg, uint16_t off, uint16_t value) {
    SimPc& pc = sim_pc();
    set_mem16(pc, sim_linear(seg, off, 2), value);
}

void far_read(FarPtr src, void* dst, uint16_t count) {
    SimPc& pc = sim_pc();
    uint32_t at = sim_linear(src.seg, src.off, count);
    if (count) std::memcpy(dst, &pc.mem[at], count);
}

void far_write(FarPtr dst, const void* src, uint16_t count) {
    SimPc& pc = sim_pc();
    uint32_t at = sim_linear(dst.seg, dst.off, count);
    if (count) std::memcpy(&pc.mem[at], src, count);
}

void far_copy(FarPtr dst, FarPtr src, uint16_t count) {
    SimPc& pc = sim_pc();
    uint32_t to = sim_linear(dst.seg, dst.off, count);
    uint32_t from = sim_linear(src.seg, src.off, count);
    if (count) std::memmove(&pc.mem[to], &pc.mem[from], count);
}
