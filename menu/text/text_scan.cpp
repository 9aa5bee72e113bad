// Scan: a folder tree as a text menu to edit and import. Each folder's
// entries are gathered on a stack of entries that its subfolders' entries
// grow above, so that nothing but that stack and one path is kept.
#include "menu/core/submenu_files.h"
#include "menu/text/menu_text.h"
#include "menu/text/text_lines.h"
#include "menu/text/text_problems.h"
#include "rt/format.h"
#include "rt/text.h"
#include "texts/texts.h"

namespace {

enum : int16_t { SCAN_ENTRIES = 200, PATH_SIZE = 260 };

struct ScanState {
    ScanLister* lister;
    TextOut* out;
    TextReport* report;
    ScanEntry entries[SCAN_ENTRIES];
    int16_t top;
    char path[PATH_SIZE];
    bool failed;      // the root could not be read
    int16_t probing;  // inside holds_programs: what is left out is told later
    // Scratch that no call keeps across the walk into a subfolder, here
    // rather than on the stack, which every level of the walk would grow.
    ScanEntry entry;
    char text[sizeof(MenuItem::text)];
    char command[sizeof(MenuItem::command) + 2];
    char colours[24];
};
ScanState scan;

bool ends_with_program_extension(const char* name) {
    uint16_t n = rt_strlen(name);
    if (n < 4 || name[n - 4] != '.') return false;
    char e[4] = {rt_upper_char(name[n - 3]), rt_upper_char(name[n - 2]), rt_upper_char(name[n - 1]),
                 0};
    return rt_strcmp(e, "EXE") == 0 || rt_strcmp(e, "COM") == 0 || rt_strcmp(e, "BAT") == 0;
}

// A name as an item's text: without a DOS program's extension, "_" as a
// blank, a name all in capitals (as DOS keeps them) with small letters after
// its first.
void text_of(const ScanEntry& e, char* text, uint16_t size) {
    rt_strcpy_bounded(text, size, e.name);
    uint16_t n = rt_strlen(e.name);
    if (!e.folder && ends_with_program_extension(e.name) && n - 4u < size) text[n - 4] = 0;
    bool small = false;
    for (char* c = text; *c; c++) {
        if (*c == '_') *c = ' ';
        if (*c >= 'a' && *c <= 'z') small = true;
    }
    if (!small)
        for (char* c = text + 1; *c; c++)
            if (*c >= 'A' && *c <= 'Z') *c = (char)(*c - 'A' + 'a');
}

bool shell_safe(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '+' || c == ',' || c == '-';
}

// The command that runs the program in its folder; false when it does not
// fit the field or cannot be quoted.
bool command_of(const char* name, char* command, uint16_t size) {
    bool quote = false;
    for (const char* c = name; *c; c++) {
        if (*c == '\'') return false;
        if (!shell_safe(*c)) quote = true;
    }
    quote = quote && scan.lister->shell_quotes;
    uint16_t n = rt_format(command, size, quote ? "'%s%s'" : "%s%s", scan.lister->run_prefix, name);
    return n == rt_strlen(scan.lister->run_prefix) + rt_strlen(name) + (quote ? 2u : 0u) &&
           n < sizeof(MenuItem::command);
}

// Appends /name to the path; false when it would not fit.
bool path_push(const char* name, uint16_t* kept) {
    *kept = rt_strlen(scan.path);
    uint16_t n = rt_format(scan.path + *kept, (uint16_t)(PATH_SIZE - *kept), "%c%s",
                           scan.lister->separator, name);
    if (*kept + n + 1u >= PATH_SIZE) {
        scan.path[*kept] = 0;
        return false;
    }
    return true;
}

bool holds_programs(int16_t depth);

// The folder's programs and the subfolders that hold some, on the stack;
// their count.
int16_t gather(int16_t depth) {
    int16_t first = scan.top;
    if (!scan.lister->open(scan.lister->context, scan.path, depth)) {
        if (depth == 0) scan.failed = true;
        return 0;
    }
    ScanEntry& e = scan.entry;
    while (scan.lister->next(scan.lister->context, depth, &e)) {
        if (!e.program && !e.folder) continue;
        if (scan.top == SCAN_ENTRIES) {
            if (scan.probing == 0) report_line(scan.report, txt_scan_too_many, scan.path);
            break;
        }
        scan.entries[scan.top++] = e;
    }
    scan.lister->close(scan.lister->context, depth);
    // Folders without programs go, and programs an item cannot run; the rest
    // in order, programs first.
    bool path_fits = rt_strlen(scan.path) < sizeof(MenuItem::directory);
    int16_t kept = first;
    for (int16_t i = first; i < scan.top; i++) {
        ScanEntry& entry = scan.entries[i];
        if (!entry.folder &&
            (!path_fits || !command_of(entry.name, scan.command, sizeof scan.command))) {
            if (scan.probing == 0)
                report_line(scan.report, txt_scan_left_out, scan.path, entry.name);
            continue;
        }
        if (entry.folder) {
            uint16_t length;
            bool fits = path_push(entry.name, &length);
            bool deep = depth >= TEXT_MAX_DEPTH;
            bool wanted = fits && !deep && holds_programs((int16_t)(depth + 1));
            scan.path[length] = 0;
            if (scan.probing == 0 && !fits)
                report_line(scan.report, txt_scan_left_out, scan.path, entry.name);
            if (scan.probing == 0 && fits && deep)
                report_line(scan.report, txt_scan_too_deep, scan.path, entry.name,
                            (int)TEXT_MAX_DEPTH);
            if (!wanted) continue;
        }
        scan.entries[kept++] = entry;
    }
    scan.top = kept;
    for (int16_t i = (int16_t)(first + 1); i < scan.top; i++) {
        ScanEntry& moved = scan.entry;
        moved = scan.entries[i];
        int16_t j = i;
        while (j > first && (scan.entries[j - 1].folder > moved.folder ||
                             (scan.entries[j - 1].folder == moved.folder &&
                              rt_strcmp(scan.entries[j - 1].name, moved.name) > 0))) {
            scan.entries[j] = scan.entries[j - 1];
            j--;
        }
        scan.entries[j] = moved;
    }
    return (int16_t)(scan.top - first);
}

bool holds_programs(int16_t depth) {
    int16_t first = scan.top;
    scan.probing++;
    int16_t count = gather(depth);
    scan.probing--;
    scan.top = first;
    return count > 0;
}

void put_menu(int16_t depth, const char* heading, int16_t first, int16_t count);

void put_folder_menu(int16_t depth, const char* name) {
    char heading[sizeof(MenuFile::heading)];
    rt_strcpy_bounded(heading, sizeof heading, name);
    rt_upper_ascii(heading);
    spread_letters(heading, (int16_t)(sizeof heading - 1));
    int16_t first = scan.top;
    int16_t count = gather(depth);
    put_menu(depth, heading, first, count);
    scan.top = first;
}

void put_item(int16_t depth, int16_t index, const ScanEntry& e) {
    int16_t level = (int16_t)(2 * depth);
    char letter[2] = {item_letter(index), 0};
    text_of(e, scan.text, sizeof scan.text);
    text_put(scan.out, level, KEY_ITEM, letter);
    text_put(scan.out, (int16_t)(level + 1), KEY_TEXT, scan.text);
    if (e.folder) {
        text_put(scan.out, (int16_t)(level + 1), KEY_SUBMENU, "");
        if (depth + 1 > TEXT_MAX_DEPTH) return;
        uint16_t length;
        path_push(e.name, &length);  // it fitted when the folder was gathered
        put_folder_menu((int16_t)(depth + 1), e.name);
        scan.path[length] = 0;
        return;
    }
    text_put(scan.out, (int16_t)(level + 1), KEY_DIRECTORY, scan.path);
    command_of(e.name, scan.command, sizeof scan.command);
    text_put(scan.out, (int16_t)(level + 1), KEY_COMMAND, scan.command);
}

// count entries from first on as a menu at depth; past fourteen the last
// item leads to a further menu with the rest.
void put_menu(int16_t depth, const char* heading, int16_t first, int16_t count) {
    int16_t level = (int16_t)(2 * depth);
    rt_format(scan.colours, sizeof scan.colours, "%02X %02X %02X %02X", 0x57, 0x5F, 0x5A, 0x5E);
    text_put(scan.out, level, KEY_HEADING, heading);
    text_put(scan.out, level, KEY_COLOURS, scan.colours);
    int16_t shown = count > MENU_ITEMS ? (int16_t)(MENU_ITEMS - 1) : count;
    for (int16_t i = 0; i < shown; i++) put_item(depth, i, scan.entries[first + i]);
    if (count <= MENU_ITEMS) return;
    char letter[2] = {item_letter(MENU_ITEMS - 1), 0};
    text_put(scan.out, level, KEY_ITEM, letter);
    text_put(scan.out, (int16_t)(level + 1), KEY_TEXT, txt_scan_more);
    text_put(scan.out, (int16_t)(level + 1), KEY_SUBMENU, "");
    if (depth + 1 > TEXT_MAX_DEPTH) return;
    put_menu((int16_t)(depth + 1), heading, (int16_t)(first + shown), (int16_t)(count - shown));
}

}  // namespace

bool text_scan(const char* root, ScanLister* lister, TextOut* out, TextReport* report) {
    scan.lister = lister;
    scan.out = out;
    scan.report = report;
    scan.top = 0;
    scan.failed = false;
    scan.probing = 0;
    rt_strcpy_bounded(scan.path, sizeof scan.path, root);
    if (rt_strlen(root) >= sizeof(MenuItem::directory)) {
        report_line(report, txt_scan_root_long, root, (int)sizeof(MenuItem::directory) - 1);
        return false;
    }
    int16_t first = scan.top;
    int16_t count = gather(0);
    if (scan.failed) {
        report_line(report, txt_scan_cannot_read, root);
        return false;
    }
    put_menu(0, txt_main_heading, first, count);
    return !out->failed;
}
