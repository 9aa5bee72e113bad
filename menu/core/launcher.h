// The block the launcher lends the menu program, found through 0040:00F0.
#pragma once
#include <stddef.h>
#include <stdint.h>

#pragma pack(push, 1)
struct CommBlock {
    char signature[11];      // "VAKOLINE  " and a NUL
    char menu_file[13];      // bare name of the menu on screen
    int16_t launcher_error;  // 1: no command interpreter, 2: no such directory
    int16_t current_item;    // an item: is_item() of menu_layout.h
    uint8_t drive;           // 0 = A:
    char directory[51];
    uint8_t tail_length;
    char command_tail[55];  // handed back ended by a line feed
    int16_t wait_for_key;
};
#pragma pack(pop)
static_assert(sizeof(CommBlock) == 138, "CommBlock is 138 bytes");
// The launcher reads and writes these offsets itself (launcher/vako.asm; a
// host test compares its equates with them).
static_assert(offsetof(CommBlock, signature) == 0, "CommBlock layout");
static_assert(offsetof(CommBlock, menu_file) == 11, "CommBlock layout");
static_assert(offsetof(CommBlock, launcher_error) == 24, "CommBlock layout");
static_assert(offsetof(CommBlock, current_item) == 26, "CommBlock layout");
static_assert(offsetof(CommBlock, drive) == 28, "CommBlock layout");
static_assert(offsetof(CommBlock, directory) == 29, "CommBlock layout");
static_assert(offsetof(CommBlock, tail_length) == 80, "CommBlock layout");
static_assert(offsetof(CommBlock, command_tail) == 81, "CommBlock layout");
static_assert(offsetof(CommBlock, wait_for_key) == 136, "CommBlock layout");

extern const char comm_signature[11];

// What the user left the menu by.
enum : int16_t { EXIT_QUIT = 0, EXIT_RUN = 1, EXIT_SHELL = 2 };

// Finds, copies and checks the block; ends the program with 255 when absent.
void handshake();
// Completes drive, directory, tail length and terminator; copies the block back.
void write_back();
void press_key_line();
