// The idle hook (clock on row 3, idle count) and the key filter.
#include "menu/edit/settings.h"

uint16_t idle_seconds;
int16_t redraw_clock = 1;

void idle_tick() {}
int16_t reset_idle(int16_t key) {
    idle_seconds = 0;
    return key;
}
