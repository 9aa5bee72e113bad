// VAKOMAIN.EXE: the start-up code calls this.
#include "menu/main/vakomain.h"

extern "C" int vako_program_main() { return vakomain_main(); }
