#include "rt/random.h"

// A fixed linear congruential generator, so every build draws the same numbers.
static uint32_t random_next = 1;

void rt_srand(uint16_t seed) { random_next = seed; }

int16_t rt_rand() {
    random_next = random_next * 1103515245u + 12345u;
    return (int16_t)((random_next / 65536) % 32768);
}

void rt_random_reset() { random_next = 1; }
