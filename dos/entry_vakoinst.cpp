// VAKOINST.EXE: the start-up code calls this.
#include "config/vakoinst.h"

extern "C" int vako_program_main() { return vakoinst::vakoinst_main(); }
