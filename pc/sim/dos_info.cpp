// DOS version and the current drive.
#include "pc/sim/sim_state.h"

// int 21h, ah=30h
uint8_t dos_major() { return (uint8_t)sim_pc().options.dos_major; }
uint8_t dos_minor() { return (uint8_t)sim_pc().options.dos_minor; }

// int 21h, ax=6601h
uint16_t dos_code_page() { return (uint16_t)sim_pc().options.code_page; }

// int 21h, ah=19h
uint8_t dos_get_drive() { return sim_pc().state->drive; }

// int 21h, ah=0Eh: drives up to LASTDRIVE (E:), others are refused.
void dos_set_drive(uint8_t drive) {
    SimPc& pc = sim_pc();
    FarPtr lol = dos_list_of_lists();
    if (drive < pc.mem[lol.seg * 16u + lol.off + 0x21]) pc.state->drive = drive;
}
