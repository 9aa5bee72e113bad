// Clock and delay, from the DOS date and time.
#pragma once
#include <stdint.h>

// Seconds since 1 January 1970, local time as DOS keeps it.
uint32_t rt_time();
void rt_delay_ms(uint16_t ms);
