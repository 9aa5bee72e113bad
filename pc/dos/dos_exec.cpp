// Running a command through the command interpreter named by COMSPEC: EXEC
// (ax=4B00h) with the tail " /C text".
#include "pc/dos/interrupts.h"
#include "pc/pc.h"

// DOS 2 returns from EXEC with every register but CS:IP lost, so the stack is
// found again through two words in the code segment.
asm(".pushsection .text.vako_exec_stack,\"ax\",@progbits\n"
    "vako_exec_esp: .long 0\n"
    "vako_exec_ss: .word 0\n"
    ".popsection");

namespace {

#pragma pack(push, 1)
struct ExecBlock {
    uint16_t environment;  // 0: a copy of ours
    FarPtr tail, fcb1, fcb2;
};
#pragma pack(pop)

const uint16_t PATH_SIZE = 128;
const char comspec_key[] = "COMSPEC=";
const char tail_prefix[] = " /C ";
const uint8_t TAIL_MAX = 126;  // the tail's text before its CR

// Copies the value of COMSPEC from the environment; false when there is none.
bool find_comspec(char* path) {
    uint16_t env = peek16(dos_psp(), 0x2C);
    if (env == 0) return false;
    uint16_t off = 0;
    // The environment is at most 32 KB of NUL-ended strings, ended by an empty one.
    while (off < 0x8000 && peek8(env, off) != 0) {
        uint16_t i = 0;
        while (comspec_key[i] && peek8(env, (uint16_t)(off + i)) == (uint8_t)comspec_key[i]) i++;
        if (comspec_key[i] == 0) {
            uint16_t n = 0;
            off = (uint16_t)(off + i);
            while (n + 1 < PATH_SIZE && peek8(env, off) != 0) path[n++] = (char)peek8(env, off++);
            path[n] = 0;
            return n > 0;
        }
        while (off < 0x8000 && peek8(env, off) != 0) off++;
        off++;
    }
    return false;
}

}  // namespace

int16_t dos_run_command(const char* text) {
    char path[PATH_SIZE];
    if (!find_comspec(path)) return -1;

    // Length byte, " /C text", CR.
    uint8_t tail[1 + TAIL_MAX + 1];
    uint8_t n = 0;
    for (uint8_t i = 0; tail_prefix[i]; i++) tail[1 + n++] = (uint8_t)tail_prefix[i];
    for (uint16_t i = 0; text[i] && n < TAIL_MAX; i++) tail[1 + n++] = (uint8_t)text[i];
    tail[0] = n;
    tail[1 + n] = 0x0D;

    // Blank FCBs: drive 0 and a name of blanks.
    uint8_t fcb[16 + 20] = {0};
    for (uint8_t i = 1; i < 12; i++) fcb[i] = fcb[16 + i] = ' ';

    uint16_t ds = data_segment();
    ExecBlock block = {
        0, {near_offset(tail), ds}, {near_offset(fcb), ds}, {near_offset(fcb + 16), ds}};

    uint16_t ax = 0x4B00;
    uint16_t bx = near_offset(&block), dx = near_offset(path);
    bool failed;
    asm volatile(
        "pushl %%ebp\n\t"
        "movl %%esp, %%cs:vako_exec_esp\n\t"
        "movw %%ss, %%cs:vako_exec_ss\n\t"
        "int $0x21\n\t"
        "cli\n\t"
        "movw %%cs:vako_exec_ss, %%ss\n\t"
        "movl %%cs:vako_exec_esp, %%esp\n\t"
        "sti\n\t"
        "movw %%ss, %%bx\n\t"
        "movw %%bx, %%ds\n\t"
        "movw %%bx, %%es\n\t"
        "popl %%ebp"
        : "+a"(ax), "+b"(bx), "+d"(dx), "=@ccc"(failed)
        :
        : "ecx", "esi", "edi", "memory");
    if (failed) return -1;
    ax = 0x4D00;  // the child's exit code
    Regs r = {ax, 0, 0, 0, 0, 0, 0};
    int21(&r);
    return (int16_t)(uint8_t)r.ax;
}
