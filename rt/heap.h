// Heap of large blocks (window save areas): DOS memory outside the program's
// segment, reached through pc/ far-memory operations.
#pragma once
#include <stdint.h>
#include "pc/pc.h"

// A block of at least bytes bytes; seg 0 when memory is exhausted.
FarPtr rt_far_alloc(uint16_t bytes);
void rt_far_free(FarPtr block);
// Bytes the heap can still obtain: DOS's largest free block.
uint32_t rt_free_memory();
