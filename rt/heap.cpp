#include "rt/heap.h"

// Blocks are whole DOS memory blocks, so a block's address is its segment with
// offset 0 and freeing it gives the memory straight back to DOS.

FarPtr rt_far_alloc(uint16_t bytes) {
    uint16_t paragraphs = (uint16_t)(((uint32_t)bytes + 15) / 16);
    if (paragraphs == 0) paragraphs = 1;
    FarPtr block = {0, dos_alloc(paragraphs)};
    return block;
}

void rt_far_free(FarPtr block) {
    if (block.seg) dos_free(block.seg);
}

uint32_t rt_free_memory() { return (uint32_t)dos_largest_free() * 16; }
