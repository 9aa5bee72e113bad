/*
 * Walks menu files recursively from a root and tells the visitor what it meets. One static image
 * serves all levels, so a menu's image holds only until a submenu is read. The table of reached
 * names keeps a file from being walked twice and outlives the walk, so tree_reached answers for
 * the latest tree_walk. A callback must not start another walk, which would reset this shared
 * state.
 */
#include "menu/text/text_tree.h"

#include "menu/text/menu_text.h"
#include "pc/pc.h"
#include "rt/text.h"

namespace {

struct TreeState {
    MenuFile image;
    char reached[TEXT_MAX_MENUS][13];
    int16_t reached_count;
    const char* path[TEXT_MAX_DEPTH + 1];  // the menus above, the root first
    bool clean;
};
TreeState tree;

bool terminated(const char* field, uint16_t size) { return rt_strnlen(field, size) < size; }

bool plain_text(const char* text) {
    // Without the cast, a signed char would make 86h count as -122 and so as a control character.
    for (; *text; text++)
        if ((uint8_t)*text < 0x20 || *text == 0x7F) return false;
    return true;
}

bool good_field(const char* field, uint16_t size) {
    return terminated(field, size) && plain_text(field);
}

bool damaged(const MenuFile& m) {
    if (!good_field(m.heading, sizeof m.heading)) return true;
    for (int16_t i = 0; i < MENU_ITEMS; i++) {
        const MenuItem& item = m.items[i];
        if (!terminated(item.text, sizeof item.text)) return true;
        // An item without text is unused, so its other fields are not judged.
        if (item.text[0] == 0) continue;
        if (!plain_text(item.text) || !good_field(item.directory, sizeof item.directory) ||
            !good_field(item.command, sizeof item.command))
            return true;
    }
    return false;
}

void problem(TreeVisitor* v, int16_t kind, const char* parent, char letter, const char* name) {
    if (kind != TREE_MISSING && kind != TREE_LONG) tree.clean = false;
    v->problem(v->context, kind, parent, letter, name);
}

bool read_menu(const char* name, int32_t* length) {
    return menu_read(name, &tree.image, length) == MENU_READ_OK;
}

void walk(const char* name, int16_t depth, const char* parent, char letter, TreeVisitor* v) {
    // The menus above are in the reached table too, so this test comes first: A leading to B and B
    // back to A gives TREE_LOOP, not TREE_TWICE.
    for (int16_t i = 0; i < depth; i++)
        if (rt_same_dos_name(tree.path[i], name))
            return problem(v, TREE_LOOP, parent, letter, name);
    if (tree_reached(name)) return problem(v, TREE_TWICE, parent, letter, name);
    // path has TEXT_MAX_DEPTH + 1 places, so this must come before path[depth] is written.
    if (depth > TEXT_MAX_DEPTH) return problem(v, TREE_TOO_DEEP, parent, letter, name);
    if (tree.reached_count == TEXT_MAX_MENUS)
        return problem(v, TREE_TOO_MANY, parent, letter, name);
    int16_t attr = dos_get_attr(name);
    // A missing name is not entered in the table, so a second item leading to it is again
    // TREE_MISSING, not TREE_TWICE.
    if (attr == -1) return problem(v, TREE_MISSING, parent, letter, name);
    // Kept until the walk ends: the path and the table point into it.
    char* own = tree.reached[tree.reached_count++];
    rt_strcpy_bounded(own, 13, name);
    tree.path[depth] = own;
    if (attr & DOS_ATTR_DIRECTORY) return problem(v, TREE_UNREADABLE, parent, letter, own);
    int32_t length = 0;
    int16_t result = menu_read(own, &tree.image, &length);
    if (result == MENU_READ_CANNOT_OPEN) return problem(v, TREE_UNREADABLE, parent, letter, own);
    if (result == MENU_READ_SHORT) return problem(v, TREE_SHORT, parent, letter, own);
    // A long or damaged menu is reported and then still visited, items and submenus included.
    if (length > MENU_FILE_SIZE) problem(v, TREE_LONG, parent, letter, own);
    if (damaged(tree.image)) problem(v, TREE_DAMAGED, parent, letter, own);
    v->menu(v->context, own, depth, &tree.image);
    for (int16_t i = 0; i < MENU_ITEMS; i++) {
        // A submenu's walk takes the image: the menu is read again after it.
        MenuItem item = tree.image.items[i];
        if (item.text[0] == 0 || !terminated(item.text, sizeof item.text)) continue;
        v->item(v->context, own, depth, &item);
        if (!item.is_submenu) continue;
        if (!is_bare_name(item.submenu_file, sizeof item.submenu_file)) {
            problem(v, TREE_BAD_NAME, own, item_letter(i), "");
            continue;
        }
        walk(item.submenu_file, (int16_t)(depth + 1), own, item_letter(i), v);
        if (!read_menu(own, &length)) return;  // gone meanwhile: nothing more to walk
    }
}

}  // namespace

bool tree_reached(const char* name) {
    // Names are entered before their file is read, so a menu that proved unreadable or short
    // counts as reached too.
    for (int16_t i = 0; i < tree.reached_count; i++)
        if (rt_same_dos_name(tree.reached[i], name)) return true;
    return false;
}

bool tree_walk(const char* root, TreeVisitor* visitor) {
    tree.reached_count = 0;
    tree.clean = true;
    walk(root, 0, nullptr, ' ', visitor);
    return tree.clean;
}
