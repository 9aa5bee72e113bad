// The records of the menu program's state that are no menu file: the image of
// vako.cfg and one line of the memory overview.
#pragma once
#include <stddef.h>
#include <stdint.h>

// vako.cfg: the screen blanker's delay and texts.
#pragma pack(push, 1)
struct Settings {
    int16_t blank_minutes;    // 0 = never
    char blank_text[10][40];  // a slot filling all 40 bytes has no NUL
};
#pragma pack(pop)
static_assert(sizeof(Settings) == 402, "Settings is 402 bytes");
// vako.cfg is this image byte for byte: slot i at 2 + 40 * i.
static_assert(offsetof(Settings, blank_minutes) == 0, "Settings layout");
static_assert(offsetof(Settings, blank_text) == 2, "Settings layout");
static_assert(sizeof(Settings::blank_text[0]) == 40, "Settings layout");

// One line of the memory overview.
struct MemoryEntry {
    char kind;             // 'M' or 'Z'; a blank once merged or hidden
    uint16_t mcb_segment;  // 0 for the two made-up lines
    uint16_t owner;        // PSP segment; 0 free; OWNER_SYSTEM, OWNER_FREE_LINE
    int32_t bytes;
    char owner_name[13];
};
enum : int16_t { MEMORY_TABLE_SIZE = 100 };
