// Pseudo-random numbers 0..32767, the same sequence on every build.
#pragma once
#include <stdint.h>

void rt_srand(uint16_t seed);
int16_t rt_rand();
// Back to the sequence of a fresh program start (seed 1).
void rt_random_reset();
