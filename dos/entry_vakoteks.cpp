// VAKOTEKS.EXE: the start-up code calls this.
#include "menu/text/vakoteks.h"

extern "C" int vako_program_main() { return vakoteks_main(); }
