// The attributes the menu program draws with: all of them are chosen here,
// from the menu's colours and the video mode.
#pragma once
#include <stdint.h>

struct MenuFile;

// Off the menu screen, the same in every mode: the key prompt after a command
// (yellow on red), and grey on black for the blanker's dark screen and the
// screen handed back to DOS.
enum : int16_t { PROMPT_ATTR = 0x4E, PLAIN_ATTR = 0x07 };

// frame, items, heading, top and bottom text: what a new menu gets at first.
extern const uint16_t default_menu_colours[4];

// Sets every attribute of the menu program. With no image: the boxes' colours
// the program starts with, before any menu is read. With one: the menu's own
// colours in mode 3; in any other mode grey on black for the menu and black on
// grey for every box, whatever the image holds (the file keeps its colours).
void set_palette(const MenuFile* image);
// set_palette for the menu on screen.
void apply_menu_colours();
// new_menu_colours = the colours of the menu image.
void keep_menu_colours();
