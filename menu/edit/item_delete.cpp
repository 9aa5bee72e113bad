// F3: deleting the highlighted item.
#include "menu/edit/item_editor.h"

void delete_item() {}
