// The settings file vako.cfg, the clock and the screen blanker.
#pragma once
#include <stddef.h>
#include <stdint.h>

#pragma pack(push, 1)
struct Settings {
    int16_t blank_minutes;   // 0 = never
    char blank_text[10][40]; // a slot filling all 40 bytes has no NUL
};
#pragma pack(pop)
static_assert(sizeof(Settings) == 402, "Settings is 402 bytes");
// vako.cfg is this image byte for byte: slot i at 2 + 40 * i.
static_assert(offsetof(Settings, blank_minutes) == 0, "Settings layout");
static_assert(offsetof(Settings, blank_text) == 2, "Settings layout");
static_assert(sizeof(Settings::blank_text[0]) == 40, "Settings layout");

void load_settings();
bool save_settings();  // false after its error box
void edit_settings();
void idle_tick();
int16_t reset_idle(int16_t key);
void screen_saver();
