// Fresh program start for the information screens.
#include "menu/info/info.h"

void menu_info_reset() {}
