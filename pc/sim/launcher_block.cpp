// The launcher's block: 138 bytes in VAKO.COM's memory, its far address at
// 0040:00F0 (offset) and 0040:00F2 (segment).
#include <cstring>

#include "pc/sim/sim_state.h"

FarPtr SimPc::block_address() const { return FarPtr{state->block_off, state->block_seg}; }

void SimPc::set_block(const uint8_t* block) {
    std::memcpy(&mem[state->block_seg * 16u + state->block_off], block, block_size);
    set_bda16(*this, BDA_INTER_APP, state->block_off);
    set_bda16(*this, BDA_INTER_APP + 2, state->block_seg);
}

void SimPc::get_block(uint8_t* block) const {
    std::memcpy(block, &mem[state->block_seg * 16u + state->block_off], block_size);
}

void SimPc::clear_block_pointer() {
    set_bda16(*this, BDA_INTER_APP, 0);
    set_bda16(*this, BDA_INTER_APP + 2, 0);
}
