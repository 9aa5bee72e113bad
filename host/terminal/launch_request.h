// What the menu program asks the launcher to do, read from the block it
// handed back, the way the launcher reads it.
#pragma once
#include <cstdint>
#include <string>

#include "menu/core/launcher.h"

enum class LaunchKind {
    quit,     // empty command tail: the user left the menu
    shell,    // a tail of blanks: the command interpreter on its own
    command,  // " /C cmd": cmd through the command interpreter
};

struct LaunchRequest {
    LaunchKind kind = LaunchKind::quit;
    std::string command;    // code page 865, as the block holds it
    uint8_t drive = 2;      // 0 = A:
    std::string directory;  // code page 865, without the drive
};

// Reads tail_length characters of command_tail (never past the field) and the
// drive and directory (bounded by their field).
LaunchRequest read_launch_request(const CommBlock& block);

// What the launcher leaves in launcher_error when it did not run a request.
enum : int16_t { LAUNCH_NO_INTERPRETER = 1, LAUNCH_NO_DIRECTORY = 2 };

// Marks the block for a request that did not run: nothing ran, so the menu
// comes straight back, without the key prompt, and reports error.
void mark_launch_failed(CommBlock* block, int16_t error);

// Code page 865 text as UTF-8 for the host (ASCII bytes stay as they are).
std::string dos_text_to_utf8(const std::string& text);
