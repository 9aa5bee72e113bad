// The settings file vako.cfg and the F6 dialog that changes it.
#pragma once
#include "menu/core/records.h"

void load_settings();
bool save_settings();  // false after its error box
void edit_settings();
