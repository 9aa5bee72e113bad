// Where the PC keeps what the programs read and the simulated PC models: the
// fields of the BIOS data area, the text video segments, the equipment word's
// display bits and the CRT controller's ports. Everything that needs one of
// these takes it from here.
#pragma once
#include <stdint.h>

// Fields of the BIOS data area (segment 0040h), as offsets into it.
enum : uint16_t {
    BDA_SEG = 0x0040,
    BDA_EQUIPMENT = 0x10,
    BDA_MEMORY_KB = 0x13,
    BDA_KBD_FLAGS = 0x17,
    BDA_KBD_HEAD = 0x1A,
    BDA_KBD_TAIL = 0x1C,
    BDA_KBD_BUFFER = 0x1E,  // 16 words
    BDA_KBD_BUFFER_END = 0x3E,
    BDA_VIDEO_MODE = 0x49,
    BDA_COLUMNS = 0x4A,
    BDA_PAGE_SIZE = 0x4C,
    BDA_PAGE_OFFSET = 0x4E,   // start of the active page in video memory
    BDA_CURSOR_POS = 0x50,    // 8 words, low byte column, high byte row
    BDA_CURSOR_SHAPE = 0x60,  // end line, then start line
    BDA_ACTIVE_PAGE = 0x62,
    BDA_CRTC_PORT = 0x63,
    BDA_MODE_CONTROL = 0x65,
    BDA_PALETTE = 0x66,
    BDA_TICKS = 0x6C,  // dword
    BDA_MIDNIGHT = 0x70,
    BDA_BREAK = 0x71,
    BDA_KBD_START_PTR = 0x80,
    BDA_KBD_END_PTR = 0x82,
    BDA_ROWS_MINUS_1 = 0x84,
    BDA_CHAR_HEIGHT = 0x85,
    BDA_EGA_INFO = 0x87,
    BDA_EGA_SWITCHES = 0x88,
    BDA_VGA_FLAGS = 0x89,  // bit 4: 400 scan lines
    BDA_INTER_APP = 0xF0,  // 16 bytes for applications
};

// The cursor word of a video page (0 to 7) in the BIOS data area.
constexpr uint16_t bda_cursor_pos(int page) { return (uint16_t)(BDA_CURSOR_POS + 2 * page); }

// Bits 4 and 5 of the equipment word: the display the machine starts with.
enum : uint16_t {
    EQUIPMENT_DISPLAY_BITS = 0x30,
    EQUIPMENT_COLOUR_40 = 0x10,
    EQUIPMENT_COLOUR_80 = 0x20,
    EQUIPMENT_MONO_80 = 0x30,
};

// Text video memory: the monochrome adapter's in mode 7, the colour adapters'
// in every other mode.
enum : uint16_t { MONO_TEXT_SEG = 0xB000, COLOUR_TEXT_SEG = 0xB800 };

constexpr uint16_t text_segment(uint8_t mode) {
    return mode == 7 ? MONO_TEXT_SEG : COLOUR_TEXT_SEG;
}

// CRT controller index and data ports and the status port, of the colour
// adapters and of the monochrome one.
enum : uint16_t {
    CRTC_INDEX_COLOUR = 0x3D4,
    CRTC_DATA_COLOUR = 0x3D5,
    CRT_STATUS_COLOUR = 0x3DA,
    CRTC_INDEX_MONO = 0x3B4,
    CRTC_DATA_MONO = 0x3B5,
    CRT_STATUS_MONO = 0x3BA,
};

// Status port bit 3: vertical retrace in progress.
enum : uint8_t { CRT_STATUS_RETRACE = 0x08 };
