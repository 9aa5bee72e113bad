// PROBE.EXE: what a program sees of DOS memory and time when it runs, for the
// DOS benchmarks. Appends one line to PROBE.TXT in the current directory.
//
//   PROBE MEM TAG   "MEM TAG free=P own=P launcher=P+P launcher_whole=P shell=P chain=..."
//                   free: paragraphs in free blocks below A000h plus this
//                   program's own blocks (what a program started here could
//                   have); launcher: the blocks of the PSP two levels up
//                   (this program's parent is the command interpreter the
//                   launcher started), program block + environment;
//                   launcher_whole: from the header of its lowest block to
//                   the end of its program block, headers and holes
//                   included, and a free block right below it (a hole it
//                   left), as a memory tool counts what it costs; shell:
//                   the command interpreter's blocks; chain: each block as
//                   segment:owner:paragraphs:name
//   PROBE TICK      "TICK N": the BIOS tick count (0040:006C), 18.2 a second
#include "pc/bios_data.h"
#include "pc/pc.h"
#include "rt/format.h"
#include "rt/text.h"

namespace {

const char report_name[] = "PROBE.TXT";
enum : uint16_t { PSP_PARENT = 0x16, PSP_TAIL = 0x80, MCB_OWNER = 1, MCB_SIZE = 3, MCB_NAME = 8 };
enum : uint16_t { CONVENTIONAL_END = 0xA000 };

void append(const char* text) {
    int16_t h = dos_open(report_name, DOS_WRITE);
    if (h < 0) h = dos_create(report_name, 0);
    if (h < 0) return;
    dos_seek(h, 0, DOS_SEEK_END);
    dos_write(h, text, rt_strlen(text));
    dos_write(h, "\r\n", 2);
    dos_close(h);
}

// The command tail as a NUL-terminated text, without the leading blanks.
void command_tail(char* out, uint16_t size) {
    uint16_t psp = dos_psp();
    uint8_t n = peek8(psp, PSP_TAIL);
    uint16_t k = 0;
    for (uint16_t i = 0; i < n && k + 1 < size; i++) {
        char c = (char)peek8(psp, (uint16_t)(PSP_TAIL + 1 + i));
        if (c == '\r') break;
        if (k == 0 && c == ' ') continue;
        out[k++] = c;
    }
    out[k] = 0;
}

bool starts_with(const char* text, const char* prefix) {
    uint16_t n = rt_strlen(prefix);
    return rt_strnlen(text, n) == n && rt_memcmp(text, prefix, n) == 0;
}

// A block's name: the 8 bytes DOS 4 and later keep in the MCB, printable only.
void block_name(uint16_t mcb, char* out) {
    uint16_t k = 0;
    for (uint16_t i = 0; i < 8; i++) {
        uint8_t c = peek8(mcb, (uint16_t)(MCB_NAME + i));
        if (c < 0x21 || c > 0x7E) break;
        out[k++] = (char)c;
    }
    out[k] = 0;
}

void report_memory(const char* tag) {
    uint16_t own = dos_psp();
    uint16_t shell = peek16(own, PSP_PARENT);
    uint16_t launcher = peek16(shell, PSP_PARENT);
    FarPtr lol = dos_list_of_lists();
    uint16_t mcb = peek16(lol.seg, (uint16_t)(lol.off - 2));

    uint32_t free_paras = 0, own_paras = 0, launcher_program = 0, launcher_env = 0, shell_paras = 0;
    char line[1024];
    char chain[800];
    uint16_t used = 0;
    uint16_t launcher_lowest = 0xFFFF;
    uint16_t below = 0, below_owner = 0xFFFF, below_size = 0, hole_below = 0;
    chain[0] = 0;
    for (int16_t guard = 0; guard < 200; guard++) {
        uint8_t kind = peek8(mcb, 0);
        if (kind != 'M' && kind != 'Z') break;
        uint16_t owner = peek16(mcb, MCB_OWNER), size = peek16(mcb, MCB_SIZE);
        uint16_t start = (uint16_t)(mcb + 1);
        if (start < CONVENTIONAL_END) {
            if (owner == 0) free_paras += size;
            if (owner == own) own_paras += size;
            if (owner == shell && shell != own) shell_paras += size;
            if (owner == launcher && launcher != shell) {
                if (mcb < launcher_lowest) {
                    launcher_lowest = mcb;
                    hole_below = below_owner == 0 && below ? below_size + 1 : 0;
                }
                if (start == launcher) launcher_program += size;
                else launcher_env += size;
            }
        }
        char name[9];
        block_name(mcb, name);
        used = (uint16_t)(used + rt_format(chain + used, (uint16_t)(sizeof chain - used),
                                           " %04X:%04X:%u:%s", mcb, owner, size, name));
        if (kind == 'Z') break;
        below = mcb;
        below_owner = owner;
        below_size = size;
        mcb = (uint16_t)(mcb + size + 1);
    }
    char launcher_name[9];
    block_name((uint16_t)(launcher - 1), launcher_name);
    uint32_t launcher_whole =
        launcher_lowest < launcher ? launcher + launcher_program - launcher_lowest + hole_below : 0;
    rt_format(line, sizeof line,
              "MEM %s free=%lu own=%lu launcher=%lu+%lu launcher_whole=%lu launcher_name=%s "
              "shell=%lu chain=%s",
              tag, (unsigned long)(free_paras + own_paras), (unsigned long)own_paras,
              (unsigned long)launcher_program, (unsigned long)launcher_env,
              (unsigned long)launcher_whole, launcher_name, (unsigned long)shell_paras, chain);
    append(line);
}

void report_ticks() {
    uint32_t ticks = (uint32_t)peek16(BDA_SEG, BDA_TICKS) | (uint32_t)peek16(BDA_SEG, BDA_TICKS + 2)
                                                                << 16;
    char line[40];
    rt_format(line, sizeof line, "TICK %lu", (unsigned long)ticks);
    append(line);
}

}  // namespace

extern "C" int vako_program_main() {
    char tail[128];
    command_tail(tail, sizeof tail);
    if (starts_with(tail, "MEM ")) report_memory(tail + 4);
    else if (starts_with(tail, "TICK")) report_ticks();
    else append("usage: PROBE MEM TAG | PROBE TICK");
    return 0;
}
