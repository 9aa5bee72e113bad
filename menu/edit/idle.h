// The clock on the menu screen and the count of idle seconds towards the blanker.
#pragma once
#include <stdint.h>

void idle_tick();
int16_t reset_idle(int16_t key);
