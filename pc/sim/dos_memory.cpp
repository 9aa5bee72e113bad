// DOS memory as on a real machine: a chain of memory control blocks from the
// end of the system area to 640 KB, with the blocks of CONFIG.SYS, the shell
// COMMAND.COM, the launcher VAKO.COM (its block inside) and the running
// program; PSPs and environments are bytes in the blocks.
#include <cstdio>
#include <cstring>
#include <string>

#include "pc/sim/sim_state.h"

namespace {

const uint16_t dos_data_seg = 0x00B0;  // DOS's own data, the list of lists in it
const uint16_t list_of_lists_off = 0x0026;
const uint16_t first_mcb_seg = 0x0A00;      // the system area lies below
const uint16_t memory_top = 0xA000;         // 640 KB
const uint16_t config_owner = 0x0008;       // DOS's own blocks
const uint16_t launcher_paragraphs = 0x26;  // PSP, code, the block and a stack
const uint16_t launcher_block_off = 0x01A0;
const uint16_t program_paragraphs = 0x1800;  // the running program's image, PSP included

char kind_of(const SimPc& pc, uint16_t mcb) { return (char)pc.mem[mcb * 16u]; }
uint16_t owner_of(const SimPc& pc, uint16_t mcb) { return mem16(pc, mcb * 16u + 1); }
uint16_t size_of(const SimPc& pc, uint16_t mcb) { return mem16(pc, mcb * 16u + 3); }

void write_mcb(SimPc& pc, uint16_t mcb, char kind, uint16_t owner, uint16_t size) {
    uint32_t at = mcb * 16u;
    std::memset(&pc.mem[at], 0, 16);
    pc.mem[at] = (uint8_t)kind;
    set_mem16(pc, at + 1, owner);
    set_mem16(pc, at + 3, size);
}

void check_mcb(const SimPc& pc, uint16_t mcb) {
    char kind = kind_of(pc, mcb);
    if ((kind != 'M' && kind != 'Z') || mcb >= memory_top) {
        char what[80];
        std::snprintf(what, sizeof what, "memory control block chain broken at %04X", mcb);
        sim_fault(what);
    }
}

uint16_t next_mcb(const SimPc& pc, uint16_t mcb) { return (uint16_t)(mcb + size_of(pc, mcb) + 1); }

// Merges every run of free blocks into one, as DOS does while it walks the chain.
void merge_free(SimPc& pc) {
    uint16_t mcb = pc.state->first_mcb;
    for (;;) {
        check_mcb(pc, mcb);
        if (kind_of(pc, mcb) == 'Z') return;
        uint16_t next = next_mcb(pc, mcb);
        check_mcb(pc, next);
        if (owner_of(pc, mcb) == 0 && owner_of(pc, next) == 0) {
            uint32_t size = size_of(pc, mcb) + 1u + size_of(pc, next);
            char kind = kind_of(pc, next);
            std::memset(&pc.mem[next * 16u], 0, 16);
            write_mcb(pc, mcb, kind, 0, (uint16_t)size);
            continue;
        }
        mcb = next;
    }
}

// First fit, as DOS allocates by default; the rest of a larger block is split off.
uint16_t allocate(SimPc& pc, uint16_t paragraphs, uint16_t owner) {
    merge_free(pc);
    for (uint16_t mcb = pc.state->first_mcb;; mcb = next_mcb(pc, mcb)) {
        check_mcb(pc, mcb);
        uint16_t size = size_of(pc, mcb);
        if (owner_of(pc, mcb) == 0 && size >= paragraphs) {
            char kind = kind_of(pc, mcb);
            if (size > paragraphs) {
                write_mcb(pc, (uint16_t)(mcb + 1 + paragraphs), kind, 0,
                          (uint16_t)(size - paragraphs - 1));
                kind = 'M';
            }
            write_mcb(pc, mcb, kind, owner, paragraphs);
            return (uint16_t)(mcb + 1);
        }
        if (kind_of(pc, mcb) == 'Z') return 0;
    }
}

// True when segment is the memory of a block of the chain.
bool is_block(const SimPc& pc, uint16_t segment) {
    for (uint16_t mcb = pc.state->first_mcb;; mcb = next_mcb(pc, mcb)) {
        check_mcb(pc, mcb);
        if (mcb + 1 == segment) return true;
        if (kind_of(pc, mcb) == 'Z' || mcb + 1 > segment) return false;
    }
}

void set_owner(SimPc& pc, uint16_t segment, uint16_t owner) {
    set_mem16(pc, (segment - 1) * 16u + 1, owner);
}

// DOS 4 and later name a program's block after the program (8 bytes at 8).
void name_block(SimPc& pc, uint16_t segment, const std::string& path) {
    if (pc.options.dos_major < 4) return;
    size_t start = path.find_last_of("\\:");
    std::string name = path.substr(start == std::string::npos ? 0 : start + 1);
    name = name.substr(0, name.find('.'));
    uint32_t at = (segment - 1) * 16u + 8;
    for (size_t i = 0; i < 8; i++) pc.mem[at + i] = i < name.size() ? (uint8_t)name[i] : 0;
}

std::string environment_of(const SimPc& pc, const std::string& path) {
    std::string env;
    env += "COMSPEC=C:\\COMMAND.COM";
    env += '\0';
    env += "PATH=C:\\DOS;C:\\VAKO";
    env += '\0';
    env += "PROMPT=$P$G";
    env += '\0';
    for (const std::string& variable : pc.options.environment) {
        env += variable;
        env += '\0';
    }
    env += '\0';
    env += '\1';  // one string follows: the program's path
    env += '\0';
    env += path;
    env += '\0';
    return env;
}

void write_psp(SimPc& pc, uint16_t psp, uint16_t parent, uint16_t env, uint16_t paragraphs) {
    uint32_t at = psp * 16u;
    std::memset(&pc.mem[at], 0, 256);
    pc.mem[at + 0x00] = 0xCD;  // int 20h
    pc.mem[at + 0x01] = 0x20;
    set_mem16(pc, at + 0x02, (uint16_t)(psp + paragraphs));  // first segment beyond it
    pc.mem[at + 0x05] = 0x9A;
    set_mem16(pc, at + 0x16, parent);
    static const uint8_t handles[20] = {1,    1,    1,    0,    2,    0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                        0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    std::memcpy(&pc.mem[at + 0x18], handles, sizeof handles);
    set_mem16(pc, at + 0x2C, env);
    set_mem16(pc, at + 0x32, 20);    // handle table size
    set_mem16(pc, at + 0x34, 0x18);  // and where it lies
    set_mem16(pc, at + 0x36, psp);
    set_mem16(pc, at + 0x38, 0xFFFF);
    set_mem16(pc, at + 0x3A, 0xFFFF);
    pc.mem[at + 0x40] = (uint8_t)pc.options.dos_major;
    pc.mem[at + 0x41] = (uint8_t)pc.options.dos_minor;
    pc.mem[at + 0x50] = 0xCD;  // int 21h, retf
    pc.mem[at + 0x51] = 0x21;
    pc.mem[at + 0x52] = 0xCB;
    std::memset(&pc.mem[at + 0x5D], ' ', 11);
    std::memset(&pc.mem[at + 0x6D], ' ', 11);
    pc.mem[at + 0x81] = 0x0D;  // empty command tail
}

uint16_t must_allocate(SimPc& pc, uint16_t paragraphs, uint16_t owner) {
    uint16_t seg = allocate(pc, paragraphs, owner);
    if (!seg) sim_fault("no free memory block large enough for a program");
    return seg;
}

// Loads a program as DOS's EXEC does: environment block, then the program's
// block with its PSP at the start, both owned by the new PSP. gap: a free
// block left between the two. The first shell has its environment behind it.
uint16_t load(SimPc& pc, const std::string& path, uint16_t paragraphs, uint16_t parent,
              uint16_t gap, bool env_behind = false) {
    if (paragraphs < 0x10) sim_fault("a program block needs at least 16 paragraphs for its PSP");
    std::string env = environment_of(pc, path);
    uint16_t env_paragraphs = (uint16_t)((env.size() + 15) / 16);
    uint16_t psp = env_behind ? must_allocate(pc, paragraphs, 0xFFFF) : 0;
    uint16_t env_seg = must_allocate(pc, env_paragraphs, 0xFFFF);
    std::memcpy(&pc.mem[env_seg * 16u], env.data(), env.size());
    uint16_t gap_seg = gap ? must_allocate(pc, gap, 0xFFFF) : 0;
    if (!env_behind) psp = must_allocate(pc, paragraphs, 0xFFFF);
    set_owner(pc, env_seg, psp);
    set_owner(pc, psp, psp);
    if (gap_seg) set_owner(pc, gap_seg, 0);
    name_block(pc, psp, path);
    write_psp(pc, psp, parent ? parent : psp, env_seg, paragraphs);
    return psp;
}

}  // namespace

void sim_dos_memory_power_on(SimPc& pc) {
    SimPc::State& st = *pc.state;
    st.list_of_lists_seg = dos_data_seg;
    st.list_of_lists_off = list_of_lists_off;
    st.first_mcb = first_mcb_seg;
    uint32_t lol = dos_data_seg * 16u + list_of_lists_off;
    set_mem16(pc, lol - 2, first_mcb_seg);
    pc.mem[lol + 0x20] = 3;  // block devices
    pc.mem[lol + 0x21] = 5;  // LASTDRIVE=E

    write_mcb(pc, first_mcb_seg, 'Z', 0, (uint16_t)(memory_top - first_mcb_seg - 1));
    // CONFIG.SYS: buffers, files and drivers DOS set up from it.
    uint16_t config = must_allocate(pc, 0x0100, config_owner);
    if (pc.options.dos_major >= 4) std::memcpy(&pc.mem[(config - 1) * 16u + 8], "SD", 2);
    st.command_psp = load(pc, "C:\\COMMAND.COM", 0x00B0, 0, 0, true);

    st.launcher_psp = load(pc, "C:\\VAKO\\VAKO.COM", launcher_paragraphs, st.command_psp, 0);
    st.current_psp = st.launcher_psp;
    st.block_seg = st.launcher_psp;
    st.block_off = launcher_block_off;
    set_bda16(pc, BDA_INTER_APP, st.block_off);
    set_bda16(pc, BDA_INTER_APP + 2, st.block_seg);
}

std::vector<SimMcb> SimPc::mcb_chain() const {
    std::vector<SimMcb> chain;
    for (uint16_t mcb = state->first_mcb;; mcb = next_mcb(*this, mcb)) {
        check_mcb(*this, mcb);
        chain.push_back({mcb, kind_of(*this, mcb), owner_of(*this, mcb), size_of(*this, mcb)});
        if (kind_of(*this, mcb) == 'Z') return chain;
    }
}

uint16_t SimPc::first_mcb() const { return state->first_mcb; }
uint16_t SimPc::launcher_psp() const { return state->launcher_psp; }
uint16_t SimPc::program_psp() const { return state->program_psp; }

uint16_t SimPc::alloc_block(uint16_t paragraphs, uint16_t owner) {
    return allocate(*this, paragraphs, owner);
}

void SimPc::free_block(uint16_t segment) {
    if (!is_block(*this, segment)) return;
    set_owner(*this, segment, 0);
    merge_free(*this);
}

uint16_t SimPc::add_resident(const std::string& path, uint16_t paragraphs, uint16_t gap) {
    return load(*this, path, paragraphs, state->command_psp, gap);
}

void SimPc::start_program() {
    if (state->program_psp) return;
    uint16_t psp = load(*this, options.program_path, program_paragraphs, state->launcher_psp, 0);
    state->program_psp = psp;
    state->current_psp = psp;
}

void SimPc::end_program() {
    uint16_t psp = state->program_psp;
    if (!psp) return;
    sim_files_close_program(*this, psp);
    for (uint16_t mcb = state->first_mcb;; mcb = next_mcb(*this, mcb)) {
        check_mcb(*this, mcb);
        if (owner_of(*this, mcb) == psp) set_mem16(*this, mcb * 16u + 1, 0);
        if (kind_of(*this, mcb) == 'Z') break;
    }
    merge_free(*this);
    state->program_psp = 0;
    state->current_psp = state->launcher_psp;
}

// int 21h, ah=52h: the first block's segment is the word in front of it.
FarPtr dos_list_of_lists() {
    SimPc& pc = sim_pc();
    return FarPtr{pc.state->list_of_lists_off, pc.state->list_of_lists_seg};
}

// int 21h, ah=62h
uint16_t dos_psp() { return sim_pc().state->current_psp; }

// int 21h, ah=48h: owned by the running program.
uint16_t dos_alloc(uint16_t paragraphs) {
    SimPc& pc = sim_pc();
    return allocate(pc, paragraphs, pc.state->current_psp);
}

// int 21h, ah=49h: a segment that is no block is refused, as DOS does.
void dos_free(uint16_t segment) { sim_pc().free_block(segment); }

// int 21h, ah=48h bx=FFFFh
uint16_t dos_largest_free() {
    SimPc& pc = sim_pc();
    merge_free(pc);
    uint16_t largest = 0;
    for (const SimMcb& block : pc.mcb_chain())
        if (block.owner == 0 && block.paragraphs > largest) largest = block.paragraphs;
    return largest;
}

// int 12h: the BIOS word at 0040:0013.
uint16_t bios_memory_kb() { return bda16(sim_pc(), BDA_MEMORY_KB); }
