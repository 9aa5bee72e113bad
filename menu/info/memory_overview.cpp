// F9 below DOS 4: the overview built from the DOS memory control block chain.
#include "menu/info/info.h"

void memory_overview() {}
int16_t is_name_char(uint8_t) { return 0; }
