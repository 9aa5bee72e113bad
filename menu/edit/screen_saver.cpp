// The screen blanker: wandering text until a key.
#include "menu/edit/settings.h"

void screen_saver() {}
