/*
 * Both programs run through run_on_pc, differing only in their default entry and reset; a wrapper
 * passed as entry still gets its program's reset first.
 */
#include "host/launcher/launcher.h"

#include "config/vakoinst.h"
#include "menu/main/vakomain.h"

int run_on_pc(SimPc* pc, int (*entry)(), void (*reset)()) {
    sim_install(pc);
    if (reset) reset();
    return sim_run(entry);
}

int run_menu_program(SimPc* pc, int (*entry)()) {
    return run_on_pc(pc, entry ? entry : vakomain_main, vakomain_reset);
}

int run_config_program(SimPc* pc, int (*entry)()) {
    return run_on_pc(pc, entry ? entry : vakoinst::vakoinst_main, vakoinst::vakoinst_reset);
}
