// Import: a text into menu files. A first pass checks every line and lays out
// the menus (their names, where each one's lines start); only a text without
// a fault is written, each menu read again from its own lines, the deepest
// first, so that no menu on disk names a submenu that is not written yet.
#include <stdarg.h>

#include "menu/core/menu_file.h"
#include "menu/core/palette.h"
#include "menu/core/safe_save.h"
#include "menu/text/menu_text.h"
#include "menu/text/text_lines.h"
#include "menu/text/text_problems.h"
#include "menu/text/text_tree.h"
#include "pc/pc.h"
#include "rt/format.h"
#include "rt/text.h"
#include "texts/texts.h"

namespace {

struct TextMenu {
    char name[13];
    int32_t offset;  // of the line after its submenu line (0 for the main menu)
    int32_t number;  // of the submenu line
    int16_t depth;
    bool named;      // the text gives the file name
    bool has_lines;  // the text holds the menu itself, not only its name
};

// A menu of the first pass whose lines are being read.
struct OpenMenu {
    int16_t index;
    uint16_t letters;   // bit i: the item of letter 'A' + i was given
    int16_t last_fact;  // KEY_NONE, KEY_HEADING, KEY_COLOURS or KEY_ITEM
    bool in_item;
    int16_t item_fact;  // the item's last fact, KEY_ITEM before its text
    int32_t item_line;
    int16_t child;  // the menu the item's submenu line began, else -1
};

struct ImportState {
    TextMenu menus[TEXT_MAX_MENUS];
    int16_t count;
    OpenMenu open[TEXT_MAX_DEPTH + 1];
    int16_t depth;
    LineReader reader;
    bool utf8;
    TextLine line;
    MenuFile image;
};
ImportState st;

bool fail_at(TextReport* report, int32_t number, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
bool fail_at(TextReport* report, int32_t number, const char* format, ...) {
    char message[120];
    va_list args;
    va_start(args, format);
    rt_vformat(message, sizeof message, format, args);
    va_end(args);
    report_line(report, txt_text_at_line, (long)number, message);
    return false;
}

bool line_fault(TextReport* report, int16_t result, int32_t number) {
    switch (result) {
    case LINE_TOO_LONG: return fail_at(report, number, "%s", txt_text_line_too_long);
    case LINE_BAD_CHAR: return fail_at(report, number, "%s", txt_text_bad_char);
    case LINE_BAD_INDENT: return fail_at(report, number, "%s", txt_text_bad_indent);
    default: report_line(report, "%s", txt_text_read_failed); return false;
    }
}

int16_t hex_digit(char c) {
    if (c >= '0' && c <= '9') return (int16_t)(c - '0');
    c = rt_upper_char(c);
    if (c >= 'A' && c <= 'F') return (int16_t)(c - 'A' + 10);
    return -1;
}

// "F I H T": four numbers of one to four hex digits, one blank between.
bool parse_colours(const char* text, uint16_t colours[4]) {
    for (int16_t i = 0; i < 4; i++) {
        uint16_t value = 0, digits = 0;
        int16_t d;
        while ((d = hex_digit(*text)) >= 0) {
            value = (uint16_t)(value << 4 | d);
            digits++;
            text++;
        }
        if (digits == 0 || digits > 4) return false;
        colours[i] = value;
        if (i < 3 && *text++ != ' ') return false;
    }
    return *text == 0;
}

int16_t letter_of(const char* value) {
    if (value[0] == 0 || value[1] != 0) return -1;
    int16_t item = item_of_letter((uint8_t)value[0]);
    return is_item(item) ? item : (int16_t)-1;
}

bool ends_with(const char* name, const char* extension) {
    uint16_t n = rt_strlen(name), e = rt_strlen(extension);
    return n >= e && rt_same_dos_name(name + n - e, extension);
}

// Names a menu file may not take: the main menu's, the settings file's, and
// the temporary names of a save.
bool reserved_name(const char* name) {
    return rt_same_dos_name(name, main_menu_name) || rt_same_dos_name(name, "VAKO.CFG") ||
           ends_with(name, ".$$$") || ends_with(name, ".$$O");
}

int16_t menu_named(const char* name) {
    for (int16_t i = 0; i < st.count; i++)
        if (st.menus[i].name[0] && rt_same_dos_name(st.menus[i].name, name)) return i;
    return -1;
}

bool taken_by_text(const char* name, void*) { return menu_named(name) >= 0; }

bool close_item(TextReport* report) {
    OpenMenu& m = st.open[st.depth];
    if (m.in_item && m.item_fact == KEY_ITEM)
        return fail_at(report, m.item_line, "%s", txt_text_no_text);
    m.in_item = false;
    return true;
}

bool open_menu(int16_t index) {
    OpenMenu& m = st.open[st.depth];
    m.index = index;
    m.letters = 0;
    m.last_fact = KEY_NONE;
    m.in_item = false;
    m.child = -1;
    return true;
}

bool menu_fact(TextReport* report, const TextLine& l) {
    OpenMenu& m = st.open[st.depth];
    if (!close_item(report)) return false;
    if (l.key != KEY_ITEM && m.last_fact >= l.key)
        return fail_at(report, l.number, "%s", txt_text_order);
    if (l.key == KEY_HEADING && l.value_length > sizeof(MenuFile::heading) - 1)
        return fail_at(report, l.number, txt_text_too_long, (int)sizeof(MenuFile::heading) - 1);
    if (l.key == KEY_COLOURS) {
        uint16_t colours[4];
        if (!parse_colours(l.value, colours))
            return fail_at(report, l.number, "%s", txt_text_colours);
    }
    if (l.key == KEY_ITEM) {
        int16_t item = letter_of(l.value);
        if (item < 0) return fail_at(report, l.number, "%s", txt_text_letter);
        if (m.letters & (1u << item)) return fail_at(report, l.number, "%s", txt_text_letter_twice);
        m.letters = (uint16_t)(m.letters | 1u << item);
        m.in_item = true;
        m.item_fact = KEY_ITEM;
        m.item_line = l.number;
        m.child = -1;
    }
    m.last_fact = l.key;
    return true;
}

bool submenu_fact(TextReport* report, const TextLine& l) {
    if (st.depth + 1 > TEXT_MAX_DEPTH)
        return fail_at(report, l.number, txt_text_too_deep, (int)TEXT_MAX_DEPTH);
    if (st.count == TEXT_MAX_MENUS)
        return fail_at(report, l.number, txt_text_too_many, (int)TEXT_MAX_MENUS);
    TextMenu& t = st.menus[st.count];
    rt_memset(&t, 0, sizeof t);
    if (l.value_length > 0) {
        if (!is_bare_name(l.value, 13) || reserved_name(l.value))
            return fail_at(report, l.number, "%s", txt_text_bad_name);
        for (int16_t d = 0; d <= st.depth; d++)
            if (rt_same_dos_name(st.menus[st.open[d].index].name, l.value))
                return fail_at(report, l.number, "%s", txt_text_loop);
        if (menu_named(l.value) >= 0) return fail_at(report, l.number, "%s", txt_text_name_twice);
        rt_strcpy_bounded(t.name, sizeof t.name, l.value);
        t.named = true;
    }
    t.offset = st.reader.offset;
    t.number = l.number;
    t.depth = (int16_t)(st.depth + 1);
    st.open[st.depth].child = st.count++;
    return true;
}

bool item_fact(TextReport* report, const TextLine& l) {
    OpenMenu& m = st.open[st.depth];
    if (!m.in_item || l.key <= m.item_fact) return fail_at(report, l.number, "%s", txt_text_order);
    if (m.item_fact == KEY_ITEM && l.key != KEY_TEXT)
        return fail_at(report, l.number, "%s", txt_text_no_text);
    uint16_t limit = l.key == KEY_TEXT        ? sizeof(MenuItem::text) - 1
                     : l.key == KEY_DIRECTORY ? sizeof(MenuItem::directory) - 1
                                              : sizeof(MenuItem::command) - 1;
    if ((l.key == KEY_TEXT || l.key == KEY_DIRECTORY || l.key == KEY_COMMAND) &&
        l.value_length > limit)
        return fail_at(report, l.number, txt_text_too_long, (int)limit);
    if (l.key == KEY_TEXT && l.value_length == 0)
        return fail_at(report, l.number, "%s", txt_text_no_text);
    if (l.key == KEY_WAIT && rt_strcmp(l.value, "yes") != 0 && rt_strcmp(l.value, "no") != 0)
        return fail_at(report, l.number, "%s", txt_text_wait);
    if (l.key == KEY_SUBMENU && !submenu_fact(report, l)) return false;
    m.item_fact = l.key;
    return true;
}

// The first pass: every line checked, the menus laid out.
bool check_text(TextIn* in, TextReport* report) {
    st.count = 1;
    rt_memset(&st.menus[0], 0, sizeof st.menus[0]);
    rt_strcpy_bounded(st.menus[0].name, 13, main_menu_name);
    st.menus[0].named = st.menus[0].has_lines = true;
    st.depth = 0;
    open_menu(0);
    bool read_failed;
    st.utf8 = text_is_utf8(in, &read_failed);
    if (read_failed || !reader_start(&st.reader, in, st.utf8, 0, 0))
        return line_fault(report, LINE_READ_FAILED, 0);
    for (;;) {
        TextLine& l = st.line;
        int16_t result = reader_next(&st.reader, &l);
        if (result == LINE_END) break;
        if (result != LINE_OK) return line_fault(report, result, st.reader.number);
        if (l.key == KEY_UNKNOWN) return fail_at(report, l.number, "%s", txt_text_unknown);
        bool menu_key = l.key <= KEY_ITEM;
        if ((l.level % 2 == 0) != menu_key)
            return fail_at(report, l.number, "%s", txt_text_bad_indent);
        int16_t depth = (int16_t)(l.level / 2);
        while (depth < st.depth) {
            if (!close_item(report)) return false;
            st.depth--;
        }
        if (depth > st.depth) {
            OpenMenu& m = st.open[st.depth];
            if (depth != st.depth + 1 || !menu_key || !m.in_item || m.item_fact != KEY_SUBMENU ||
                st.menus[m.child].has_lines)
                return fail_at(report, l.number, "%s", txt_text_bad_indent);
            st.menus[m.child].has_lines = true;
            st.depth++;
            open_menu(m.child);
        }
        if (!(menu_key ? menu_fact(report, l) : item_fact(report, l))) return false;
    }
    while (st.depth >= 0) {
        if (!close_item(report)) return false;
        st.depth--;
    }
    return true;
}

bool is_menu_file(const char* name, int16_t attr) {
    if (attr & DOS_ATTR_DIRECTORY) return false;
    int16_t handle = dos_open(name, DOS_READ);
    if (handle < 0) return false;
    int32_t length = dos_seek(handle, 0, DOS_SEEK_END);
    dos_close(handle);
    for (uint16_t size : menu_kind.lengths)
        if (length == size) return true;
    return false;
}

// Fresh names for the submenus the text leaves unnamed, and the files the
// import would write checked against what is there.
bool plan_files(bool replace, TextReport* report) {
    for (int16_t i = 1; i < st.count; i++) {
        TextMenu& t = st.menus[i];
        if (t.named) continue;
        char name[13];  // apart from t.name until chosen, so that it is not taken by itself
        if (!first_free_submenu_name(name, taken_by_text, nullptr))
            return fail_at(report, t.number, "%s", txt_no_free_submenu);
        rt_strcpy_bounded(t.name, sizeof t.name, name);
    }
    for (int16_t i = 0; i < st.count; i++) {
        const TextMenu& t = st.menus[i];
        if (!t.has_lines) continue;
        int16_t attr = dos_get_attr(t.name);
        if (attr == -1) continue;
        if (!replace) {
            report_line(report, txt_text_exists, t.name);
            return false;
        }
        // Only a menu file is replaced (the save itself would refuse it late).
        if (!is_menu_file(t.name, attr)) {
            report_line(report, txt_text_not_menu, t.name);
            return false;
        }
    }
    return true;
}

void set_field(char* field, uint16_t size, const char* value) {
    rt_memset(field, 0, size);
    rt_strcpy_bounded(field, size, value);
}

// Menu index from its own lines into the image.
bool build_menu(int16_t index, TextIn* in, TextReport* report) {
    const TextMenu& t = st.menus[index];
    MenuFile& image = st.image;
    menu_blank(&image);
    image.frame_colour = default_menu_colours[0];
    image.item_colour = default_menu_colours[1];
    image.heading_colour = default_menu_colours[2];
    image.topline_colour = default_menu_colours[3];
    if (!reader_start(&st.reader, in, st.utf8, t.offset, t.number))
        return line_fault(report, LINE_READ_FAILED, 0);
    int16_t submenus = 0;  // submenu lines passed in this menu's lines, its submenus' too
    MenuItem* item = nullptr;
    for (;;) {
        TextLine& l = st.line;
        int16_t result = reader_next(&st.reader, &l);
        if (result == LINE_END) return true;
        if (result != LINE_OK) return line_fault(report, result, st.reader.number);
        int16_t depth = (int16_t)(l.level / 2);
        if (depth < t.depth) return true;
        if (depth > t.depth) {
            if (l.key == KEY_SUBMENU) submenus++;
            continue;
        }
        // Checked in the first pass; a text changed since then is not guessed at.
        if (l.key >= KEY_TEXT && !item) return line_fault(report, LINE_READ_FAILED, l.number);
        if (l.key == KEY_ITEM && letter_of(l.value) < 0)
            return line_fault(report, LINE_READ_FAILED, l.number);
        if (l.key == KEY_SUBMENU && index + 1 + submenus >= st.count)
            return line_fault(report, LINE_READ_FAILED, l.number);
        switch (l.key) {
        case KEY_HEADING: set_field(image.heading, sizeof image.heading, l.value); break;
        case KEY_COLOURS: {
            uint16_t colours[4];
            parse_colours(l.value, colours);
            image.frame_colour = colours[0];
            image.item_colour = colours[1];
            image.heading_colour = colours[2];
            image.topline_colour = colours[3];
            break;
        }
        case KEY_ITEM: item = &image.items[letter_of(l.value)]; break;
        case KEY_TEXT: set_field(item->text, sizeof item->text, l.value); break;
        case KEY_DIRECTORY: set_field(item->directory, sizeof item->directory, l.value); break;
        case KEY_COMMAND: set_field(item->command, sizeof item->command, l.value); break;
        case KEY_WAIT: item->wait = l.value[0] == 'y' ? 1 : 0; break;
        default:  // KEY_SUBMENU
            item->is_submenu = 1;
            set_field(item->submenu_file, sizeof item->submenu_file,
                      st.menus[index + 1 + submenus].name);
            submenus++;
            break;
        }
    }
}

}  // namespace

bool text_import(TextIn* in, bool replace, TextReport* report) {
    if (!check_text(in, report) || !plan_files(replace, report)) {
        report_line(report, "%s", txt_text_nothing_written);
        return false;
    }
    for (int16_t i = (int16_t)(st.count - 1); i >= 0; i--) {
        if (!st.menus[i].has_lines) continue;
        if (!build_menu(i, in, report)) return false;
        if (safe_save(st.menus[i].name, menu_kind, &st.image) != SAVE_OK) {
            report_line(report, txt_text_write_failed, st.menus[i].name);
            return false;
        }
    }
    return true;
}
