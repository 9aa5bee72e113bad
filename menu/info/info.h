// Information screens: the memory overview (F9 below DOS 4) and the F1 box.
#pragma once
#include <stdint.h>

// One line of the memory overview.
struct MemoryEntry {
    char kind;              // 'M' or 'Z'; a blank once merged or hidden
    uint16_t mcb_segment;   // 0 for the two made-up lines
    uint16_t owner;         // PSP segment; 0 free; OWNER_SYSTEM, OWNER_FREE_LINE
    int32_t bytes;
    char owner_name[13];
};
enum : int16_t { MEMORY_TABLE_SIZE = 100 };

void memory_overview();
int16_t is_name_char(uint8_t ch);
void show_info_box();

