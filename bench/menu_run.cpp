#include "bench/menu_run.h"

#include "host/common/launcher_block.h"
#include "menu/main/vakomain.h"

int run_menu_program(SimPc* pc, void (*key_wait)(bool), int (*program)()) {
    sim_install(pc);
    CommBlock block = fresh_launcher_block();
    pc->set_block(reinterpret_cast<const uint8_t*>(&block));
    pc->on_key_wait = key_wait;
    vakomain_reset();
    return sim_run(program);
}
