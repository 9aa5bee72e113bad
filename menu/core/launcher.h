// The block the launcher lends the menu program, found through 0040:00F0.
#pragma once
#include <stdint.h>

#pragma pack(push, 1)
struct CommBlock {
    char signature[11];      // "VAKOLINE  " and a NUL
    char menu_file[13];      // bare name of the menu on screen
    int16_t launcher_error;  // 1: no command interpreter, 2: no such directory
    int16_t current_item;    // 0..13
    uint8_t drive;           // 0 = A:
    char directory[51];
    uint8_t tail_length;
    char command_tail[55];   // handed back ended by a line feed
    int16_t wait_for_key;
};
#pragma pack(pop)
static_assert(sizeof(CommBlock) == 138, "CommBlock is 138 bytes");

extern const char comm_signature[11];

// What the user left the menu by.
enum : int16_t { EXIT_QUIT = 0, EXIT_RUN = 1, EXIT_SHELL = 2 };

extern CommBlock comm;      // the program's copy of the launcher's block
extern int16_t exit_mode;

// Finds, copies and checks the block; ends the program with 255 when absent.
void handshake();
// Completes drive, directory, tail length and terminator; copies the block back.
void write_back();
void press_key_line();
void restore_screen();  // with the colours: undoes init_screen
void launcher_reset();
