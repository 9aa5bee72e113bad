// Check: what a crash or a hand edit left in a folder of menus. The tree from
// the main menu first, then the folder's files that belong to menus but that
// no menu reaches. Only the files it lists as removable does fix take away.
#include "menu/text/menu_text.h"
#include "menu/text/text_problems.h"
#include "menu/text/text_tree.h"
#include "pc/pc.h"
#include "rt/text.h"
#include "texts/texts.h"

namespace {

struct CheckState {
    DirectoryProbe probe;
    void* probe_context;
    TextReport* report;
    int16_t findings;
    char removable[TEXT_MAX_MENUS][13];
    int16_t removable_count;
};
CheckState check;

void on_menu(void*, const char*, int16_t, const MenuFile*) {}

void on_item(void*, const char* menu, int16_t, const MenuItem* item) {
    if (item->is_submenu || item->directory[0] == 0 || !check.probe) return;
    if (rt_strnlen(item->directory, sizeof item->directory) == sizeof item->directory) return;
    if (check.probe(item->directory, check.probe_context) != DIR_MISSING) return;
    report_line(check.report, txt_check_no_directory, menu, item->letter, item->directory);
    check.findings++;
}

void on_problem(void*, int16_t kind, const char* parent, char letter, const char* name) {
    // An empty folder is no fault: the menu program builds its main menu.
    if (kind == TREE_MISSING && !parent) return;
    report_tree_problem(check.report, kind, parent, letter, name);
    check.findings++;
}

// The base name (before the dot) and extension of a DOS name.
void split_name(const char* name, char base[9], char extension[4]) {
    uint16_t n = 0, e = 0;
    while (*name && *name != '.' && n < 8) base[n++] = rt_upper_char(*name++);
    base[n] = 0;
    while (*name && *name != '.') name++;
    if (*name == '.') name++;
    while (*name && e < 3) extension[e++] = rt_upper_char(*name++);
    extension[e] = 0;
}

// "VAKO" and four digits: the base of every name the programs give a menu.
bool numbered_base(const char* base) {
    if (rt_memcmp(base, "VAKO", 4) != 0) return false;
    for (int16_t i = 4; i < 8; i++)
        if (base[i] < '0' || base[i] > '9') return false;
    return base[8] == 0;
}

// Whether a file of the folder with this base name passes test.
bool any_file(const char* base, bool (*test)(const char* name)) {
    DosFind found;
    char pattern[14];
    uint16_t n = rt_strlen(base);
    rt_memcpy(pattern, base, n);
    rt_memcpy(pattern + n, ".*", 3);
    for (int16_t r = dos_find_first(pattern, 0, &found); r == 0; r = dos_find_next(&found))
        if (test(found.name)) return true;
    return false;
}

// A menu (or the settings file) a leftover of a save belongs to.
bool is_owner(const char* name) {
    char b[9], e[4];
    split_name(name, b, e);
    if (rt_strcmp(e, "$$$") == 0 || rt_strcmp(e, "$$O") == 0) return false;
    return tree_reached(name) || rt_strcmp(name, "VAKO.CFG") == 0 ||
           (numbered_base(b) && rt_strcmp(e, "VKO") == 0);
}

// The base of a menu's name: the programs' own names, and those of the
// menus the tree reached under other names.
bool menu_base(const char* base) {
    return numbered_base(base) || rt_strcmp(base, "VAKO") == 0 || any_file(base, tree_reached);
}

void removable(const char* name) {
    if (check.removable_count < TEXT_MAX_MENUS)
        rt_strcpy_bounded(check.removable[check.removable_count++], 13, name);
}

void check_file(const char* name) {
    if (tree_reached(name)) return;
    char base[9], extension[4];
    split_name(name, base, extension);
    bool leftover = rt_strcmp(extension, "$$$") == 0 || rt_strcmp(extension, "$$O") == 0;
    if (leftover && menu_base(base)) {
        // Without the file it belongs to, it is what the next save or load
        // puts back: not something to throw away.
        if (any_file(base, is_owner)) {
            report_line(check.report, txt_check_leftover, name);
            removable(name);
        } else {
            report_line(check.report, txt_check_restorable, name);
        }
    } else if (!numbered_base(base)) {
        // VAKO.COM, VAKO.CFG, a program beside a menu of its name: not ours.
        return;
    } else if (rt_strcmp(extension, "VKO") == 0) {
        report_line(check.report, txt_check_unreferenced, name);
        removable(name);
    } else {
        // Another extension on a numbered menu's name: taken for a copy of a
        // damaged file kept aside, which holds the user's bytes and stays.
        report_line(check.report, txt_check_kept_copy, name);
    }
    check.findings++;
}

}  // namespace

int16_t text_check(bool fix, DirectoryProbe probe, void* probe_context, TextReport* report) {
    check.probe = probe;
    check.probe_context = probe_context;
    check.report = report;
    check.findings = 0;
    check.removable_count = 0;
    TreeVisitor visitor = {on_menu, on_item, on_problem, nullptr};
    tree_walk(main_menu_name, &visitor);
    DosFind found;
    for (int16_t r = dos_find_first("*.*", 0, &found); r == 0; r = dos_find_next(&found))
        check_file(found.name);
    if (!fix) return check.findings;
    // Removed only after the listing: a search must not see its folder change.
    for (int16_t i = 0; i < check.removable_count; i++) {
        const char* name = check.removable[i];
        int16_t attr = dos_get_attr(name);
        if (attr != -1 && (attr & DOS_ATTR_READ_ONLY))
            dos_set_attr(name, (uint16_t)(attr & ~DOS_ATTR_READ_ONLY));
        if (dos_delete(name) == 0) {
            report_line(report, txt_check_removed, name);
            check.findings--;
        } else {
            report_line(report, txt_check_not_removed, name);
        }
    }
    return check.findings;
}
