// What only a host that runs several menus at once can refuse or lock, or
// that types pastes into a waiting field, makes anything of.
#include "pc/pc.h"

bool dos_hold_directory() { return true; }
void dos_release_directory() {}
bool pc_menus_locked() { return false; }
void pc_text_field_waits(bool) {}
