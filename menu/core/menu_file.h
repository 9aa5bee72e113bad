// Menu files: one fixed-size file per menu, kept in memory as one image.
#pragma once
#include <stddef.h>
#include <stdint.h>

#include "menu/core/menu_layout.h"
#include "menu/core/safe_save.h"

#pragma pack(push, 1)
struct MenuItem {
    char letter;    // 'A' + index
    char text[31];  // empty: a free item
    int16_t is_submenu;
    char submenu_file[13];
    char directory[51];
    char command[51];
    int16_t wait;
    uint8_t reserved[20];
};
struct MenuFile {
    char header_text[30];
    uint16_t format_word;  // 369
    char heading[77];
    uint16_t frame_colour;
    uint16_t item_colour;
    uint16_t heading_colour;
    uint16_t topline_colour;
    MenuItem items[MENU_ITEMS];
    uint8_t reserved[20];
};
#pragma pack(pop)
static_assert(sizeof(MenuItem) == 171, "MenuItem is 171 bytes");
static_assert(sizeof(MenuFile) == 2531, "MenuFile is 2531 bytes");
// The file on disk is this image byte for byte.
static_assert(offsetof(MenuItem, letter) == 0, "MenuItem layout");
static_assert(offsetof(MenuItem, text) == 1, "MenuItem layout");
static_assert(offsetof(MenuItem, is_submenu) == 32, "MenuItem layout");
static_assert(offsetof(MenuItem, submenu_file) == 34, "MenuItem layout");
static_assert(offsetof(MenuItem, directory) == 47, "MenuItem layout");
static_assert(offsetof(MenuItem, command) == 98, "MenuItem layout");
static_assert(offsetof(MenuItem, wait) == 149, "MenuItem layout");
static_assert(offsetof(MenuItem, reserved) == 151, "MenuItem layout");
static_assert(offsetof(MenuFile, header_text) == 0, "MenuFile layout");
static_assert(offsetof(MenuFile, format_word) == 30, "MenuFile layout");
static_assert(offsetof(MenuFile, heading) == 32, "MenuFile layout");
static_assert(offsetof(MenuFile, frame_colour) == 109, "MenuFile layout");
static_assert(offsetof(MenuFile, item_colour) == 111, "MenuFile layout");
static_assert(offsetof(MenuFile, heading_colour) == 113, "MenuFile layout");
static_assert(offsetof(MenuFile, topline_colour) == 115, "MenuFile layout");
static_assert(offsetof(MenuFile, items) == 117, "MenuFile layout");
static_assert(offsetof(MenuFile, reserved) == 2511, "MenuFile layout");

enum : uint16_t { MENU_FILE_SIZE = 2531, MENU_OLD_SIZE_A = 2187, MENU_OLD_SIZE_B = 2217 };
// The two older layouts hold fourteen items of 148 or 150 bytes, whatever the
// menu shows now.
enum : int16_t { OLD_LAYOUT_ITEMS = 14 };
static_assert(int(OLD_LAYOUT_ITEMS) <= int(MENU_ITEMS), "an older menu fits the image");

extern const char main_menu_name[13];  // "VAKO0000.VKO"

// A menu as this program builds one, with no colours and no heading yet:
// header text, format word, letters A to N, every other byte zero.
void menu_blank(MenuFile* image);
// The menu a file name gets that has no file yet: the colours given (frame,
// items, heading, top text); the main menu's heading for main_menu_name
// (name read up to 13 bytes), else heading.
void menu_build_default(MenuFile* image, const uint16_t* colours, const char* name,
                        const char* heading);
// menu_build_default for the menu on screen (comm.menu_file, new_menu_colours,
// heading_seed), its colours made the live ones.
void menu_default();
void menu_load();
// False when the file could not be written (the error box has said why): the
// caller then takes its change back, so that the screen shows what is on disk.
bool menu_save();
// menu_save for any image: written under name (a bare name, 13-byte field)
// against mark (see save_marked), which the save brings up to date.
struct FileMark;
bool menu_write(const MenuFile& image, const char* name, FileMark* mark);
// Reads the menu file name (one of the three layouts, an older one converted
// onto a blank image) into image; its length in *length when given. When the
// file is read short the image is blank. Shows nothing.
enum : int16_t { MENU_READ_OK = 0, MENU_READ_CANNOT_OPEN = 1, MENU_READ_SHORT = 2 };
int16_t menu_read(const char* name, MenuFile* image, int32_t* length);
// A menu file is replaced only by a menu file: one of the three layouts.
extern const SavedKind menu_kind;
// The first "VAKO%04d.VKO" with no file yet. When all ten thousand are taken:
// an error box says so and the text is empty (the caller must cope).
const char* free_submenu_name();
// The same into out (13 bytes), passing over the names taken (when given)
// says are spoken for; false, and out empty, when none is left. Shows nothing.
bool first_free_submenu_name(char* out, bool (*taken)(const char* name, void* context),
                             void* context);
// True for a bare DOS file name in the current directory: a terminator inside
// the field, no drive, no "\", "/" or ":", no "..", at most 8.3, no device name.
// Names from the launcher's block and from menu files pass this before use.
bool is_bare_name(const char* name, uint16_t field_size);
