/*
 * Lends the launcher's block and sets the key hook before the program runs.
 */
#include "bench/menu_run.h"

#include "host/launcher/launcher.h"

int run_menu_program(SimPc* pc, void (*key_wait)(bool), int (*program)()) {
    lend_block(pc, fresh_launcher_block());
    pc->on_key_wait = key_wait;
    return run_menu_program(pc, program);
}
