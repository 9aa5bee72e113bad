// Fresh program start for the editing and settings modules. The item editor,
// deletion and the heading editor keep no state of their own.
#include "menu/edit/settings.h"

void menu_edit_reset() {
    settings_file_reset();
    idle_reset();
}
