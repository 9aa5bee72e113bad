// The lines that tell the user what the walk through the menus found.
#pragma once
#include <stdint.h>

#include "menu/text/menu_text.h"

// One line for a problem of the tree walk (TREE_*).
void report_tree_problem(TextReport* report, int16_t kind, const char* parent, char letter,
                         const char* name);
// A formatted line of the texts table.
void report_line(TextReport* report, const char* format, ...) __attribute__((format(printf, 2, 3)));
