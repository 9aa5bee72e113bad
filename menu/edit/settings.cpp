// vako.cfg: loading, saving and the F6 dialog.
#include "menu/edit/settings.h"

Settings settings;

void load_settings() {}
void save_settings() {}
void edit_settings() {}
