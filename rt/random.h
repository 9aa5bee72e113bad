// Pseudo-random numbers 0..32767, the same sequence on every build.
#pragma once
#include <stdint.h>

void rt_srand(uint16_t seed);
int16_t rt_rand();
