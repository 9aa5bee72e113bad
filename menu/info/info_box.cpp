// F1: the information box.
#include "menu/info/info.h"

void show_info_box() {}
