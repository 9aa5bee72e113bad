// F2: the item editor with its submenu rules.
#include "menu/edit/item_editor.h"

void edit_item() {}
