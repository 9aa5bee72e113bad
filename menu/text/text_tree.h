// A walk through the menu tree on disk, depth first, the items of each menu
// in letter order and a submenu right after its item. Export writes what it
// meets; check judges it.
#pragma once
#include <stdint.h>

#include "menu/core/menu_file.h"

enum : int16_t {
    TREE_MISSING,     // a submenu's file is not there
    TREE_UNREADABLE,  // cannot be opened
    TREE_SHORT,       // read short: the menu program shows an empty menu
    TREE_LONG,        // longer than a menu: the menu program reads its start
    TREE_DAMAGED,     // a text without its end, or a control character in one
    TREE_BAD_NAME,    // a submenu item's file name is no bare DOS name
    TREE_LOOP,        // a submenu leads back to a menu above it
    TREE_TWICE,       // two items lead to the same file
    TREE_TOO_DEEP,
    TREE_TOO_MANY,
};

struct TreeVisitor {
    // Each menu that could be read (also a damaged one), before its items.
    void (*menu)(void* context, const char* name, int16_t depth, const MenuFile* image);
    // Each used item of the menu named menu, before the walk enters its submenu.
    void (*item)(void* context, const char* menu, int16_t depth, const MenuItem* item);
    // parent and letter: the item that leads to name (parent 0 for the root).
    void (*problem)(void* context, int16_t kind, const char* parent, char letter, const char* name);
    void* context;
};

// True when the walk met no problem but TREE_MISSING and TREE_LONG.
bool tree_walk(const char* root, TreeVisitor* visitor);
// After a walk: whether the walk read a menu of that name (any case).
bool tree_reached(const char* name);
