// F4: editing the heading line in place.
#include "menu/edit/item_editor.h"

void edit_heading() {}
