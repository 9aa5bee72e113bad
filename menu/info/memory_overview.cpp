// F9 below DOS 4: who owns conventional memory, from the DOS memory control
// block chain. The menu program's own blocks count as free, as a program
// started after it would find them.
#include "menu/info/memory_overview.h"

#include "menu/core/menu_screen.h"
#include "menu/core/menu_state.h"
#include "menu/core/records.h"
#include "pc/pc.h"
#include "rt/text.h"
#include "screen/keyboard.h"
#include "screen/utils.h"
#include "screen/video.h"
#include "screen/windows.h"
#include "texts/texts.h"

namespace {

enum : uint16_t { OWNER_SYSTEM = 0xFFFF, OWNER_FREE_LINE = 0xFFFE };
enum : int16_t { TABLE_SIZE = MEMORY_TABLE_SIZE, SHOWN_LINES = 27 };
// Far enough for any DOS path; a longer one is judged by its first bytes.
const uint16_t MAX_PATH_SCAN = 128;
const uint16_t ENV_SCAN_LIMIT = 32000;

// Filled only while the overview is built and shown; kept off the stack.
constexpr auto& table = menu_program.memory_table;

bool is_shown(const MemoryEntry& e) { return e.kind == 'M' || e.kind == 'Z'; }

// The program name of an owner, from the path behind its environment.
void program_name(uint16_t psp, char* name) {
    uint16_t env = peek16(psp, 0x2C);
    uint16_t i = 1;
    while (i <= ENV_SCAN_LIMIT && !(peek8(env, i - 1) == 0 && peek8(env, i) == 0)) i++;
    rt_strcpy_bounded(name, sizeof MemoryEntry::owner_name, txt_mem_unknown);
    if (i > ENV_SCAN_LIMIT) return;
    uint16_t path = i + 3;
    if (peek8(env, path) == 0) return;
    uint16_t start = path;
    uint16_t end = path;
    while (end - path < MAX_PATH_SCAN && peek8(env, end) != 0) {
        uint8_t ch = peek8(env, end);
        end++;
        if (ch == '\\' || ch == ':') start = end;
    }
    for (uint16_t at = start; at < end; at++)
        if (!is_name_char(peek8(env, at))) return;
    uint16_t n = 0;
    for (uint16_t at = start; at < end && n < sizeof MemoryEntry::owner_name - 1; at++)
        name[n++] = (char)peek8(env, at);
    name[n] = 0;
}

// Fills the table; returns the number of entries, the free-memory line included.
int16_t build_table(int32_t total) {
    rt_memset(table, 0, sizeof table);
    uint16_t own = peek16(dos_psp() - 1, 1);
    FarPtr lists = dos_list_of_lists();
    uint16_t first = peek16(lists.seg, lists.off - 2);

    table[0].kind = 'M';
    table[0].owner = OWNER_SYSTEM;
    table[0].bytes = (int32_t)first * 16;
    rt_strcpy_bounded(table[0].owner_name, sizeof table[0].owner_name, txt_mem_system);
    int16_t count = 1;

    uint16_t seg = first;
    for (;;) {
        MemoryEntry& e = table[count];
        e.kind = (char)peek8(seg, 0);
        e.owner = peek16(seg, 1);
        uint16_t size = peek16(seg, 3);
        e.bytes = (int32_t)size * 16;
        e.mcb_segment = seg;
        if (count == 1) {
            rt_strcpy_bounded(e.owner_name, sizeof e.owner_name, txt_mem_config_sys);
        } else if (count == 2) {
            rt_strcpy_bounded(e.owner_name, sizeof e.owner_name, txt_mem_dos_shell);
        } else if (e.owner == 0) {
            rt_strcpy_bounded(e.owner_name, sizeof e.owner_name, txt_mem_unknown);
        } else if (e.owner != own) {
            program_name(e.owner, e.owner_name);
        }
        // A block of the menu program itself is overwritten by the next one.
        if (e.owner != own) count++;
        if (e.kind != 'Z') seg = (uint16_t)(seg + size + 1);
        // The last block is never entered once there are two or more, and a
        // broken chain ends the walk.
        if (peek8(seg, 0) != 'M' || count >= TABLE_SIZE - 1) break;
    }

    MemoryEntry& free_line = table[count];
    free_line.kind = 'Z';
    free_line.mcb_segment = 0;
    free_line.owner = OWNER_FREE_LINE;
    rt_strcpy_bounded(free_line.owner_name, sizeof free_line.owner_name, txt_mem_free);
    count++;

    // One line per owner, at the place of its first block; free blocks hidden.
    int32_t sum = 0;
    for (int16_t k = 0; k <= count - 2; k++) {
        MemoryEntry& e = table[k];
        sum += e.bytes;
        if (!is_shown(e)) continue;
        if (e.owner == 0) {
            e.kind = ' ';
            continue;
        }
        for (int16_t l = k + 1; l < count; l++) {
            if (is_shown(table[l]) && table[l].owner == e.owner) {
                e.bytes += table[l].bytes;
                table[l].kind = ' ';
            }
        }
    }
    free_line.bytes = total - sum;
    return count;
}

void show_table(int16_t count, int32_t total) {
    if (!win_open(3, 5, 78, 21, dialog_fill_attr, dialog_frame_attr, txt_mem_title, FRAME_DOUBLE))
        return;
    set_attr(dialog_fill_attr);
    cursor_off();
    for (int16_t y = 2; y <= 14; y++) {
        goto_xy(38, y);
        scr_putc(0xB3);
    }
    // With more lines than the window holds, the owners that fit come first and
    // the free memory, the figure the overview is for, keeps the last line.
    int16_t shown = 0;
    for (int16_t k = 0; k < count; k++)
        if (is_shown(table[k])) shown++;
    int16_t line = 1;
    for (int16_t k = 0; k < count && line <= SHOWN_LINES; k++) {
        const MemoryEntry& e = table[k];
        if (!is_shown(e)) continue;
        if (shown > SHOWN_LINES && line == SHOWN_LINES && k != count - 1) continue;
        if (line <= 13) goto_xy(3, line + 1);
        else goto_xy(41, line - 12);
        scr_printf("  %-13.13s  %6ld  ", e.owner_name, (long)e.bytes);
        int32_t share = total > 0 ? e.bytes * 100 / total : 0;
        if (share < 1) scr_printf("(<1%%)");
        else scr_printf("(%2d%%)", (int)share);
        line++;
    }
    get_key_or_click();  // any key or click closes the window; it goes no further
    win_close();
}

}  // namespace

void memory_overview() {
    if (dos_major() < 3) {
        show_error_box(txt_mem_needs_dos3);
        return;
    }
    int32_t total = (int32_t)bios_memory_kb() * 1024;
    int16_t count = build_table(total);
    show_table(count, total);
}

int16_t is_name_char(uint8_t ch) {
    if (ch == 0x21) return 1;
    if (ch >= 0x23 && ch <= 0x29) return 1;
    if (ch >= 0x2D && ch <= 0x39) return 1;
    if (ch >= 0x40 && ch <= 0x5A) return 1;
    if (ch == 0x5F || ch == 0x60 || ch == 0x7B || ch == 0x7D || ch == 0x7E) return 1;
    return 0;
}
