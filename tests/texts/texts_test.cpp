// Every text of texts/texts.h in one table, checked in each language and in
// its DOS and Linux forms: the printf conversions its caller passes (none for a text that is never a format: such a text goes through
// "%s" or scr_puts, so a "%" in it is printed, but a conversion would be a
// fault the day someone passes it as a format), and its width where it fills
// a fixed field or box. The texts are the code page 865 bytes the programs
// see, one byte a column. Where a screen puts a text in a field or box, its
// width is the room there, the same for every language.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "texts/texts.h"

namespace {

enum class Width { any, exactly, at_most };

struct TextCase {
    std::string name;  // as declared, arrays with their index
    const char* text;
    const char* conversions;  // what the caller passes, one letter each
    Width rule;
    size_t width;
    std::string shown;  // what is measured: the text, or it formatted
};

// The conversion letters of a printf format ("%-40.40s" gives "s", "%%" none).
std::string conversions_of(const char* format) {
    std::string out;
    for (const char* p = format; *p; p++) {
        if (*p != '%') continue;
        p++;
        if (*p == '%') continue;
        while (*p && std::strchr("-+ #0", *p)) p++;
        while (*p && (std::isdigit((unsigned char)*p) || *p == '*' || *p == '.')) {
            if (*p == '*') out += '*';
            p++;
        }
        while (*p == 'l' || *p == 'h') p++;
        if (!*p) break;
        out += *p;
    }
    return out;
}

std::vector<TextCase> all_texts() {
    std::vector<TextCase> t;
    auto add = [&](const std::string& name, const char* text, const char* conversions = "",
                   Width rule = Width::any, size_t width = 0) {
        t.push_back({name, text, conversions, rule, width, text});
    };
    auto formatted = [&](const std::string& name, const char* text, const char* conversions,
                         Width rule, size_t width, const std::string& shown) {
        t.push_back({name, text, conversions, rule, width, shown});
    };
    char buf[200];
    // The error boxes grow with the message: columns 10 to 27 + its length.
    const size_t menu_error = 53, config_error = 42;

    // ---- shared ----
    add("txt_no_memory", txt_no_memory);
    add("txt_needs_386", txt_needs_386, "", Width::at_most, 80);  // one line of the DOS prompt
    add("txt_error_title", txt_error_title);
    add("txt_error_format", txt_error_format, "s");
    add("txt_version", txt_version);
    add("txt_yes", txt_yes, "", Width::exactly, 3);
    add("txt_no", txt_no, "", Width::exactly, 3);
    add("txt_yes_key", txt_yes_key, "", Width::exactly, 1);
    add("txt_no_key", txt_no_key, "", Width::exactly, 1);
    // ---- menu program: core ----
    add("txt_need_launcher", txt_need_launcher);
    add("txt_press_key_line", txt_press_key_line, "", Width::exactly, 43);
    add("txt_closing_quit", txt_closing_quit);
    add("txt_closing_shell", txt_closing_shell);
    std::snprintf(buf, sizeof buf, txt_menu_header, 26);
    formatted("txt_menu_header", txt_menu_header, "c", Width::at_most, 29, buf);  // header_text[30]
    add("txt_main_heading", txt_main_heading, "", Width::at_most, 76);
    std::snprintf(buf, sizeof buf, txt_title, txt_version);
    formatted("txt_title", txt_title, "s", Width::at_most, 78, buf);  // columns 2 to 79
    add("txt_key_help_1", txt_key_help_1, "", Width::exactly, 77);
    add("txt_key_help_2", txt_key_help_2, "", Width::exactly, 77);
    add("txt_running", txt_running, "s");
    add("txt_memory_command", txt_memory_command, "", Width::at_most, 54);  // a command tail
    // Formatted into a buffer of the box's widest message, which cuts a long path.
    std::snprintf(buf, sizeof buf, txt_launcher_failed, "COMMAND.COM");
    formatted("txt_launcher_failed", txt_launcher_failed, "s", Width::at_most, menu_error, buf);
    add("txt_menu_open_read", txt_menu_open_read, "", Width::at_most, menu_error);
    add("txt_menu_read", txt_menu_read, "", Width::at_most, menu_error);
    add("txt_menu_open_write", txt_menu_open_write, "", Width::at_most, menu_error);
    add("txt_menu_write", txt_menu_write, "", Width::at_most, menu_error);
    add("txt_changed_elsewhere", txt_changed_elsewhere, "", Width::at_most, menu_error);
    add("txt_menus_locked", txt_menus_locked, "", Width::at_most, menu_error);
    // The kept copy's name is a menu's, 12 characters.
    std::snprintf(buf, sizeof buf, txt_menu_damaged_kept, "VAKO0000.SK9");
    formatted("txt_menu_damaged_kept", txt_menu_damaged_kept, "s", Width::at_most, menu_error, buf);
    add("txt_menu_bad_name", txt_menu_bad_name, "", Width::at_most, menu_error);
    add("txt_no_free_submenu", txt_no_free_submenu, "", Width::at_most, menu_error);
    // Formatted into a buffer of the box's widest message, which cuts it.
    add("txt_directory_missing", txt_directory_missing, "c*s");
    // The colour dialog: columns 20 to 61, labels from its column 3.
    add("txt_colours_title", txt_colours_title, "", Width::at_most, 40);
    add("txt_colours_keys", txt_colours_keys, "", Width::at_most, 40);
    add("txt_colours_esc", txt_colours_esc, "", Width::at_most, 40);
    // The preview shows the first four letters of the heading, spread.
    add("txt_colours_sample_heading", txt_colours_sample_heading, "", Width::exactly, 4);
    for (int i = 0; i < 5; i++)
        add("txt_colours_labels[" + std::to_string(i) + "]", txt_colours_labels[i], "",
            Width::at_most, 38);
    // ---- menu program: editing and settings ----
    // The item editor: columns 5 to 76, labels from its column 3, the text's
    // field at 24 and the yes/no field at 29.
    add("txt_edit_title", txt_edit_title, "", Width::at_most, 70);
    add("txt_edit_text", txt_edit_text, "", Width::at_most, 20);
    add("txt_edit_is_submenu", txt_edit_is_submenu, "", Width::at_most, 25);
    // The three labels end in the field's "[", one column for all.
    add("txt_edit_directory", txt_edit_directory, "", Width::exactly, 21);
    add("txt_edit_command", txt_edit_command, "", Width::exactly, 21);
    add("txt_edit_wait", txt_edit_wait, "", Width::exactly, 21);
    add("txt_edit_has_submenus", txt_edit_has_submenus, "", Width::at_most, menu_error);
    // The boxes that ask: 60 columns inside, 40 for a plain item's delete.
    add("txt_verify_title", txt_verify_title, "", Width::at_most, 40);
    add("txt_verify_submenu_gone", txt_verify_submenu_gone, "", Width::at_most, 60);
    add("txt_verify_continue", txt_verify_continue, "", Width::at_most, 60);
    add("txt_delete_has_submenus", txt_delete_has_submenus, "", Width::at_most, menu_error);
    add("txt_delete_is_submenu", txt_delete_is_submenu, "", Width::at_most, 60);
    add("txt_delete_ask", txt_delete_ask, "", Width::at_most, 40);
    // The settings box: columns 4 to 76, the minutes' field at 58, the text's at 29.
    add("txt_settings_title", txt_settings_title, "", Width::at_most, 71);
    add("txt_settings_minutes", txt_settings_minutes, "", Width::at_most, 53);
    add("txt_settings_text", txt_settings_text, "", Width::at_most, 24);
    // The default blanking lines fill slots of 40 bytes with their NUL.
    add("txt_blank_line_1", txt_blank_line_1, "", Width::at_most, 39);
    add("txt_blank_line_2", txt_blank_line_2, "", Width::at_most, 39);
    add("txt_blank_line_3", txt_blank_line_3, "", Width::at_most, 39);
    add("txt_cfg_open_failed", txt_cfg_open_failed, "", Width::at_most, menu_error);
    add("txt_cfg_write_failed", txt_cfg_write_failed, "", Width::at_most, menu_error);
    std::snprintf(buf, sizeof buf, txt_cfg_damaged_kept, "VAKO.SK9");
    formatted("txt_cfg_damaged_kept", txt_cfg_damaged_kept, "s", Width::at_most, menu_error, buf);
    // ---- menu program: information screens ----
    add("txt_mem_needs_dos3", txt_mem_needs_dos3, "", Width::at_most, menu_error);
    add("txt_mem_title", txt_mem_title, "", Width::at_most, 74);
    // Owner names: 13-byte fields with their NUL.
    add("txt_mem_system", txt_mem_system, "", Width::at_most, 12);
    add("txt_mem_config_sys", txt_mem_config_sys, "", Width::at_most, 12);
    add("txt_mem_dos_shell", txt_mem_dos_shell, "", Width::at_most, 12);
    add("txt_mem_unknown", txt_mem_unknown, "", Width::at_most, 12);
    add("txt_mem_free", txt_mem_free, "", Width::at_most, 12);
    add("txt_info_product", txt_info_product);
    // The information box: 60 columns inside; a key and its help from column 15.
    add("txt_info_history", txt_info_history, "", Width::at_most, 60);
    for (int i = 0; i < 7; i++)
        add("txt_info_credits[" + std::to_string(i) + "]", txt_info_credits[i], "", Width::at_most,
            60);
    for (int i = 0; i < 4; i++) {
        add("txt_info_keys[" + std::to_string(i) + "]", txt_info_keys[i]);
        formatted("txt_info_key_help[" + std::to_string(i) + "]", txt_info_key_help[i], "",
                  Width::at_most, 46, std::string(txt_info_keys[i]) + txt_info_key_help[i]);
    }
    // ---- configuration program ----
    add("txt_config_banner", txt_config_banner, "s");
    add("txt_config_aborted_by_user", txt_config_aborted_by_user);
    add("txt_config_aborted_by_error", txt_config_aborted_by_error);
    add("txt_config_summary_menu", txt_config_summary_menu, "cs");
    add("txt_config_summary_menu_name", txt_config_summary_menu_name);
    add("txt_config_summary_command", txt_config_summary_command, "s");
    add("txt_config_title", txt_config_title, "", Width::at_most, 70);
    for (int i = 0; i < 8; i++)
        add("txt_config_help[" + std::to_string(i) + "]", txt_config_help[i], "", Width::exactly,
            58);
    // The dialog: columns 5 to 76, labels from column 15, the drive's field at 53.
    add("txt_config_esc_hint", txt_config_esc_hint, "", Width::at_most, 70);
    add("txt_config_label_drive", txt_config_label_drive, "", Width::at_most, 37);
    add("txt_config_label_directory", txt_config_label_directory, "", Width::at_most, 56);
    add("txt_config_label_command", txt_config_label_command, "", Width::at_most, 56);
    add("txt_config_launcher_missing", txt_config_launcher_missing, "", Width::at_most,
        config_error);
    add("txt_config_launcher_read_only", txt_config_launcher_read_only, "", Width::at_most,
        config_error);
    add("txt_config_menu_program_missing", txt_config_menu_program_missing, "", Width::at_most,
        config_error);
    add("txt_config_launcher_too_short", txt_config_launcher_too_short, "", Width::at_most,
        config_error);
    add("txt_config_open_failed", txt_config_open_failed, "", Width::at_most, config_error);
    add("txt_config_write_failed", txt_config_write_failed, "", Width::at_most, config_error);
    add("txt_config_directory_too_long", txt_config_directory_too_long, "", Width::at_most,
        config_error);
    // ---- menus as text: one line each on an 80-column screen, names of 12 ----
    add("txt_check_unreadable", txt_check_unreadable, "s");
    add("txt_check_short", txt_check_short, "s");
    add("txt_check_long", txt_check_long, "s");
    add("txt_check_damaged", txt_check_damaged, "s");
    add("txt_check_missing", txt_check_missing, "scs");
    add("txt_check_bad_name", txt_check_bad_name, "sc");
    add("txt_check_loop", txt_check_loop, "scs");
    add("txt_check_twice", txt_check_twice, "scs");
    add("txt_check_too_deep", txt_check_too_deep, "scd");
    add("txt_check_too_many", txt_check_too_many, "scd");
    add("txt_check_no_directory", txt_check_no_directory, "scs");
    add("txt_check_leftover", txt_check_leftover, "s");
    add("txt_check_restorable", txt_check_restorable, "s");
    add("txt_check_unreferenced", txt_check_unreferenced, "s");
    add("txt_check_kept_copy", txt_check_kept_copy, "s");
    add("txt_check_removed", txt_check_removed, "s");
    add("txt_check_not_removed", txt_check_not_removed, "s");
    add("txt_text_bad_root", txt_text_bad_root, "s");
    add("txt_text_no_root", txt_text_no_root, "s");
    add("txt_text_export_refused", txt_text_export_refused, "", Width::at_most, 79);
    add("txt_text_at_line", txt_text_at_line, "ds");
    add("txt_text_line_too_long", txt_text_line_too_long, "", Width::at_most, 79);
    add("txt_text_bad_char", txt_text_bad_char, "", Width::at_most, 79);
    add("txt_text_bad_indent", txt_text_bad_indent, "", Width::at_most, 79);
    add("txt_text_read_failed", txt_text_read_failed, "", Width::at_most, 79);
    add("txt_text_unknown", txt_text_unknown, "", Width::at_most, 79);
    add("txt_text_order", txt_text_order, "", Width::at_most, 79);
    add("txt_text_too_long", txt_text_too_long, "d");
    add("txt_text_colours", txt_text_colours, "", Width::at_most, 79);
    add("txt_text_letter", txt_text_letter, "", Width::at_most, 79);
    add("txt_text_letter_twice", txt_text_letter_twice, "", Width::at_most, 79);
    add("txt_text_no_text", txt_text_no_text, "", Width::at_most, 79);
    add("txt_text_wait", txt_text_wait, "", Width::at_most, 79);
    add("txt_text_too_deep", txt_text_too_deep, "d");
    add("txt_text_too_many", txt_text_too_many, "d");
    add("txt_text_bad_name", txt_text_bad_name, "", Width::at_most, 79);
    add("txt_text_loop", txt_text_loop, "", Width::at_most, 79);
    add("txt_text_name_twice", txt_text_name_twice, "", Width::at_most, 79);
    add("txt_text_exists", txt_text_exists, "s");
    add("txt_text_not_menu", txt_text_not_menu, "s");
    add("txt_text_nothing_written", txt_text_nothing_written, "", Width::at_most, 79);
    add("txt_text_write_failed", txt_text_write_failed, "s");
    add("txt_scan_too_many", txt_scan_too_many, "s");
    add("txt_scan_left_out", txt_scan_left_out, "ss");
    add("txt_scan_cannot_read", txt_scan_cannot_read, "s");
    add("txt_scan_root_long", txt_scan_root_long, "sd");
    add("txt_scan_too_deep", txt_scan_too_deep, "ssd");
    add("txt_scan_more", txt_scan_more, "", Width::at_most, 79);
    {
        // Each of its lines fits the screen.
        std::string usage = txt_teks_usage;
        for (size_t at = 0, end; at < usage.size(); at = end + 1) {
            end = usage.find('\n', at);
            if (end == std::string::npos) end = usage.size();
            formatted("txt_teks_usage", txt_teks_usage, "", Width::at_most, 80,  // 79 and CR
                      usage.substr(at, end - at));
        }
    }
    add("txt_teks_cannot_read", txt_teks_cannot_read, "", Width::at_most, 79);
    add("txt_teks_cannot_write", txt_teks_cannot_write, "", Width::at_most, 79);
    add("txt_teks_full_folder", txt_teks_full_folder, "", Width::at_most, 79);
    return t;
}

// Each set of texts a program can choose: the two languages, in the DOS forms
// and in the Linux ones. The texts go back to Norwegian afterwards.
struct TextSet {
    const char* name;
    uint8_t language;
    bool linux_forms;
};
const TextSet sets[] = {{"Norwegian", TEXTS_NORWEGIAN, false},
                        {"English", TEXTS_ENGLISH, false},
                        {"Norwegian on Linux", TEXTS_NORWEGIAN, true},
                        {"English on Linux", TEXTS_ENGLISH, true}};

void select(const TextSet& set) {
    texts_linux_forms = set.linux_forms;
    texts_select_menu(set.language);
    texts_select_config(set.language);
    texts_select_teks(set.language);
    texts_linux_forms = false;
}

struct NorwegianAfterwards {
    ~NorwegianAfterwards() { select(sets[0]); }
};

TEST(Texts, ConversionsAndWidths) {
    NorwegianAfterwards restore;
    for (const TextSet& set : sets) {
        select(set);
        for (const TextCase& c : all_texts()) {
            SCOPED_TRACE(std::string(set.name) + " " + c.name);
            EXPECT_EQ(conversions_of(c.text), c.conversions);
            if (c.rule == Width::exactly)
                EXPECT_EQ(c.shown.size(), c.width) << '"' << c.shown << '"';
            if (c.rule == Width::at_most)
                EXPECT_LE(c.shown.size(), c.width) << '"' << c.shown << '"';
        }
    }
}

// The key help line by the cells a click is read from (columns 2-16, 18-32,
// 34-47, 49-63, 65-79, between the frame's separators): where each label
// starts and its key; and whether a separator would cover a letter.
std::string label_cells(const char* line) {
    static const int left[5] = {2, 18, 34, 49, 65}, right[5] = {16, 32, 47, 63, 79};
    std::string text = line, out;
    for (int i = 0; i < 5; i++) {
        std::string cell = text.substr(left[i] - 2, right[i] - left[i] + 1);
        size_t start = cell.find_first_not_of(' ');
        if (start == std::string::npos) continue;
        out += std::to_string(left[i] + start) + ":" +
               cell.substr(start, cell.find(' ', start) - start) + " ";
    }
    for (int x : {17, 33, 48, 64})
        if (text[x - 2] != ' ') out += "separator covers a letter ";
    return out;
}

// Every screen is laid out as in Norwegian: the key help's labels start in the
// cells a click is read from, a key's help starts its dash in one column, a
// question leaves its answer the same blanks, the menu's own data stays.
TEST(Texts, LaidOutAsTheNorwegian) {
    NorwegianAfterwards restore;
    select(sets[0]);
    const std::string help_1 = label_cells(txt_key_help_1), help_2 = label_cells(txt_key_help_2);
    const std::string header = txt_menu_header;
    EXPECT_EQ(help_1, "2:F1 19:F3 34:F5 50:F9 66:F10 ");
    EXPECT_EQ(help_2, "2:F2 19:F4 34:F6 66:Alt+X ");
    for (const TextSet& set : sets) {
        select(set);
        SCOPED_TRACE(set.name);
        EXPECT_EQ(label_cells(txt_key_help_1), help_1) << txt_key_help_1;
        EXPECT_EQ(label_cells(txt_key_help_2), help_2) << txt_key_help_2;
        for (int i = 0; i < 4; i++) {
            std::string line = std::string(txt_info_keys[i]) + txt_info_key_help[i];
            EXPECT_EQ(line.find(" - "), 9u) << line;
        }
        for (const char* question : {txt_verify_continue, txt_delete_ask}) {
            std::string q = question;
            EXPECT_EQ(q.size() - q.find_last_not_of(' ') - 1, 5u) << '"' << q << '"';
        }
        EXPECT_EQ(txt_menu_header, header);
        EXPECT_NE(txt_yes_key[0], txt_no_key[0]);
    }
}

// Every text has its English form (a text left out of the selection would stay
// Norwegian); only names, numbers and what files hold are the same in both.
TEST(Texts, EnglishIsComplete) {
    NorwegianAfterwards restore;
    select(sets[0]);
    std::vector<TextCase> norwegian = all_texts();
    select(sets[1]);
    std::vector<TextCase> english = all_texts();
    const std::set<std::string> same = {"txt_version",
                                        "txt_no_key",
                                        "txt_menu_header",
                                        "txt_memory_command",
                                        "txt_mem_system",
                                        "txt_mem_config_sys",
                                        "txt_mem_dos_shell",
                                        "txt_mem_unknown",
                                        "txt_info_product",
                                        "txt_info_keys[0]",
                                        "txt_config_summary_menu",
                                        "txt_config_summary_menu_name",
                                        "txt_config_summary_command"};
    ASSERT_EQ(norwegian.size(), english.size());
    for (size_t i = 0; i < norwegian.size(); i++) {
        const std::string& name = norwegian[i].name;
        if (same.count(name)) EXPECT_STREQ(english[i].text, norwegian[i].text) << name;
        else EXPECT_STRNE(english[i].text, norwegian[i].text) << name;
    }
    // The DOS start-up takes its CPU line from its own table, by LANG.
    for (const TextSet& set : sets) {
        select(set);
        EXPECT_STREQ(vako_needs_386_texts[set.language], txt_needs_386) << set.name;
    }
}

// The table holds every text the header declares, so a new text cannot miss
// its check.
TEST(Texts, TableHasEveryText) {
    std::ifstream in(VAKO_SOURCE_DIR "/texts/texts.h");
    ASSERT_TRUE(in);
    std::set<std::string> declared, listed;
    static const std::regex decl_re(R"(^extern const char\* (?:const\* )?(txt_[a-z0-9_]+);)");
    // A text declared as an array is one language only: it cannot follow the choice.
    static const std::regex array_re(R"(^extern const char\*? ?(?:const )?(txt_[a-z0-9_]+)\[)");
    std::string line;
    while (std::getline(in, line)) {
        std::smatch m;
        if (std::regex_search(line, m, decl_re)) declared.insert(m[1]);
        if (std::regex_search(line, m, array_re))
            ADD_FAILURE() << m[1] << " is an array: declare it as a pointer with its English form";
    }
    for (const TextCase& c : all_texts()) listed.insert(c.name.substr(0, c.name.find('[')));
    EXPECT_GT(declared.size(), 50u);
    for (const std::string& name : declared)
        EXPECT_TRUE(listed.count(name)) << name << " is declared but not in the table";
    for (const std::string& name : listed)
        EXPECT_TRUE(declared.count(name)) << name << " is in the table but not declared";
}

TEST(Texts, ConversionsOfAFormat) {
    struct Case {
        const char* format;
        const char* want;
    } cases[] = {
        {"plain", ""},     {"100%%", ""},     {"%-40.40s|%c", "sc"},
        {"%04d%ld", "dd"}, {"%-*.*s", "**s"}, {"%", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(conversions_of(c.format), c.want) << c.format;
}

}  // namespace
