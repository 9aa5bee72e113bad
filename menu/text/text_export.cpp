// Export: the menu tree on disk as text. A first walk only looks, so that a
// tree the text cannot stand for gives no text at all.
#include "menu/text/menu_text.h"
#include "menu/text/text_lines.h"
#include "menu/text/text_problems.h"
#include "menu/text/text_tree.h"
#include "rt/format.h"
#include "texts/texts.h"

namespace {

struct ExportRun {
    TextOut* out;  // 0 in the first walk
    TextReport* report;
    bool root_missing;
};

void on_menu(void* context, const char*, int16_t depth, const MenuFile* image) {
    ExportRun* run = (ExportRun*)context;
    if (!run->out) return;
    char colours[24];
    rt_format(colours, sizeof colours, "%02X %02X %02X %02X", image->frame_colour,
              image->item_colour, image->heading_colour, image->topline_colour);
    int16_t level = (int16_t)(2 * depth);
    text_put(run->out, level, KEY_HEADING, image->heading);
    text_put(run->out, level, KEY_COLOURS, colours);
}

void on_item(void* context, const char*, int16_t depth, const MenuItem* item) {
    ExportRun* run = (ExportRun*)context;
    if (!run->out) return;
    int16_t level = (int16_t)(2 * depth);
    char letter[2] = {item->letter, 0};
    text_put(run->out, level, KEY_ITEM, letter);
    level++;
    text_put(run->out, level, KEY_TEXT, item->text);
    if (item->directory[0]) text_put(run->out, level, KEY_DIRECTORY, item->directory);
    if (item->command[0]) text_put(run->out, level, KEY_COMMAND, item->command);
    if (item->wait) text_put(run->out, level, KEY_WAIT, "yes");
    if (item->is_submenu) text_put(run->out, level, KEY_SUBMENU, item->submenu_file);
}

void on_problem(void* context, int16_t kind, const char* parent, char letter, const char* name) {
    ExportRun* run = (ExportRun*)context;
    // A submenu whose file is missing is what the menu program allows (it
    // builds the file when the submenu is entered): the text says the same.
    if (run->out || kind == TREE_LONG || (kind == TREE_MISSING && parent)) return;
    if (kind == TREE_MISSING && !parent) run->root_missing = true;
    report_tree_problem(run->report, kind, parent, letter, name);
}

}  // namespace

bool text_export(const char* root, TextOut* out, TextReport* report) {
    ExportRun run = {nullptr, report, false};
    TreeVisitor visitor = {on_menu, on_item, on_problem, &run};
    if (!is_bare_name(root, 13)) {
        report_line(report, txt_text_bad_root, root);
        return false;
    }
    bool clean = tree_walk(root, &visitor);
    if (run.root_missing) report_line(report, txt_text_no_root, root);
    if (!clean || run.root_missing) {
        report_line(report, "%s", txt_text_export_refused);
        return false;
    }
    run.out = out;
    tree_walk(root, &visitor);
    return !out->failed;
}
