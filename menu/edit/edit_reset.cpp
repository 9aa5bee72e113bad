// Fresh program start for the editing and settings modules.
#include "menu/edit/settings.h"

void menu_edit_reset() {}
