/*
 * Turns a problem found by the tree walk into a message from the texts table and hands the
 * finished line to the report's callback. report_tree_problem picks the message and its arguments;
 * report_line formats them and makes the call. Nothing is kept between calls.
 */
#include "menu/text/text_problems.h"

#include <stdarg.h>

#include "menu/text/text_tree.h"
#include "rt/format.h"
#include "texts/texts.h"

void report_line(TextReport* report, const char* format, ...) {
    char line[160];
    va_list args;
    va_start(args, format);
    rt_vformat(line, sizeof line, format, args);
    va_end(args);
    // The text lies in this call's own buffer, so the callback must use or copy it before
    // returning.
    report->line(report->context, line);
}

void report_tree_problem(TextReport* report, int16_t kind, const char* parent, char letter,
                         const char* name) {
    // A problem of the menu itself names the menu; one of an item names the
    // menu it stands in and its letter.
    switch (kind) {
    case TREE_UNREADABLE: report_line(report, txt_check_unreadable, name); break;
    case TREE_SHORT: report_line(report, txt_check_short, name); break;
    case TREE_LONG: report_line(report, txt_check_long, name); break;
    case TREE_DAMAGED: report_line(report, txt_check_damaged, name); break;
    case TREE_MISSING:
        // A missing root has no parent to name and gives no line here; the other kinds that print
        // parent arise only below the root.
        if (parent) report_line(report, txt_check_missing, parent, letter, name);
        break;
    case TREE_BAD_NAME: report_line(report, txt_check_bad_name, parent, letter); break;
    case TREE_LOOP: report_line(report, txt_check_loop, parent, letter, name); break;
    case TREE_TWICE: report_line(report, txt_check_twice, parent, letter, name); break;
    case TREE_TOO_DEEP:
        report_line(report, txt_check_too_deep, parent, letter, (int)TEXT_MAX_DEPTH);
        break;
    default: report_line(report, txt_check_too_many, parent, letter, (int)TEXT_MAX_MENUS); break;
    }
}
