// Menus as text: a whole menu tree in one text file, one fact a line, and the
// four operations on it (export, import, check, scan). The same code serves
// VAKOTEKS.EXE on DOS and vako's subcommands on Linux; the callers bring the
// text's way in and out, and their messages' way to the user.
//
// The text form, for a menu at depth d (the main menu 0), indented by two
// blanks a level:
//   level 2d:     heading TEXT / colours F I H T / item LETTER
//   level 2d + 1: text TEXT / directory DIR / command CMD / wait yes|no /
//                 submenu [FILE]
// and the submenu's own menu at level 2d + 2 right after its item's submenu
// line. Facts come in this order; what is empty or off is left out, and so
// are free items. A value with a blank at either end, or that starts with a
// double quote, stands in double quotes. Blank lines and lines starting with
// "#" are passed over.
#pragma once
#include <stdint.h>

#include "menu/core/menu_file.h"

enum : int16_t {
    TEXT_MAX_DEPTH = 16,   // submenu levels below the main menu
    TEXT_MAX_MENUS = 250,  // menus in one text
    TEXT_LINE_SIZE = 320,  // bytes of one line as read, its end included
};

// Where text goes: lines in code page 865 ending in CR LF, or in UTF-8
// ending in LF. write returns false when the bytes could not be written.
struct TextOut {
    bool (*write)(void* context, const char* bytes, uint16_t count);
    void* context;
    bool utf8;
    bool failed;  // a write failed; nothing more is written
};

// Where text comes from: read gives the bytes read (0 at the end, -1 on a
// failure); rewind goes back to a byte offset. Code page 865 or UTF-8, line
// ends CR LF or LF, whatever the platform.
struct TextIn {
    int16_t (*read)(void* context, char* buffer, uint16_t count);
    bool (*rewind)(void* context, int32_t offset);
    void* context;
};

// One message line (code page 865, no line end) to the user.
struct TextReport {
    void (*line)(void* context, const char* text);
    void* context;
};

// The language of the operations' messages: 0 Norwegian, 1 English (the
// texts' own numbers). VAKOTEKS takes it from LANG itself; vako says.
void menu_text_language(uint8_t language);

// The tree under the menu file root (a bare name; main_menu_name for a data
// folder) to out. False when a menu of it cannot be read, is damaged or is
// reached twice or from below itself; the report says which, and out gets
// nothing.
bool text_export(const char* root, TextOut* out, TextReport* report);

// The text into the current directory. Everything is checked before anything
// is written; the first fault is reported with its line number and nothing is
// written. Menu files already there are replaced only with replace. Submenus
// the text gives no file name get fresh ones. False on any failure.
bool text_import(TextIn* in, bool replace, TextReport* report);

// What a directory of an item is to the platform.
enum : int16_t { DIR_EXISTS = 0, DIR_MISSING = 1, DIR_UNKNOWN = 2 };
typedef int16_t (*DirectoryProbe)(const char* directory, void* context);

// The menus of the current directory: one finding a line. With fix, the
// submenu files no menu reaches and the leftovers of interrupted saves that
// were listed are removed (kept copies of damaged files stay). The number of
// findings that remain.
int16_t text_check(bool fix, DirectoryProbe probe, void* probe_context, TextReport* report);

// A folder lister for the scan: the entries of one folder, one at a time.
struct ScanEntry {
    char name[51];  // code page 865; never longer than a command may be
    bool folder;
    bool program;  // a file the platform runs
};
struct ScanLister {
    // Opens a listing of the folder (the path as an item's directory holds
    // it); false when it cannot be read. next gives false at the end.
    bool (*open)(void* context, const char* folder, int16_t depth);
    bool (*next)(void* context, int16_t depth, ScanEntry* entry);
    void (*close)(void* context, int16_t depth);
    void* context;
    char separator;          // between folder names: '\\' on DOS, '/' on Linux
    const char* run_prefix;  // before a program's name in its command ("" or "./")
    bool shell_quotes;       // a name with other characters than letters, digits
                             // and ._+,- is put in single quotes (a POSIX shell)
};
// The folder tree under root as text on out: an item per program, a submenu
// per subfolder that holds programs, more than fourteen carried into a
// further submenu. False when root cannot be read or out fails.
bool text_scan(const char* root, ScanLister* lister, TextOut* out, TextReport* report);
