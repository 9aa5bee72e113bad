// bench_sim: one operation of the menu program on the simulated PC, made to be
// counted by callgrind (valgrind --tool=callgrind --collect-atstart=no): the
// collection is switched on around exactly that operation and nothing else.
//
//   bench_sim OPERATION DIR   first-frame redraw bar-move error-box load save
//   bench_sim menu FILE DIRECTORY COMMAND...   writes the benchmarks' menu
//
// DIR holds VAKO0000.VKO (made by `bench_sim menu`). Every operation but
// first-frame starts from the menu as the program shows it when it first
// waits for a key. Each run checks that the operation did its work, prints
// "ok", the operation and the least work it could be, and exits 0; anything
// else exits 1, so that a benchmark never counts an operation that did not
// happen.
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench/bench_menu.h"
#include "bench/menu_run.h"
#include "menu/core/launcher.h"
#include "menu/core/menu_file.h"
#include "menu/core/menu_screen.h"
#include "menu/core/menu_state.h"
#include "menu/main/vakomain.h"
#include "pc/sim/sim.h"
#include "texts/texts.h"

namespace {

enum class Op { first_frame, redraw, bar_move, error_box, load, save };

struct OpName {
    const char* name;
    Op op;
};
const OpName op_names[] = {
    {"first-frame", Op::first_frame}, {"redraw", Op::redraw}, {"bar-move", Op::bar_move},
    {"error-box", Op::error_box},     {"load", Op::load},     {"save", Op::save},
};

const uint16_t key_down = 0x5000, key_esc = 0x011B;
const int cells = 80 * 25;

// The run in progress (sim_run takes plain functions).
SimPc* pc;
Op op;
int waits;  // how often the program has waited for a key
bool ok;
std::string floor_text;
std::vector<uint8_t> before;

void collect() { CALLGRIND_TOGGLE_COLLECT; }

void fail(const char* what) {
    std::fprintf(stderr, "bench_sim: %s\n", what);
    ok = false;
}

bool same_except(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int skip_row) {
    for (int i = 0; i < cells; i++) {
        if (i / 80 + 1 == skip_row) continue;
        if (a[2 * i] != b[2 * i] || a[2 * i + 1] != b[2 * i + 1]) return false;
    }
    return true;
}

std::string row_text(int y, int x1, int x2) {
    std::string s;
    for (int x = x1; x <= x2; x++) s += (char)pc->char_at(x, y);
    return s;
}

bool bar_on(int y) { return pc->attr_at(8, y) == (uint8_t)highlight_attr; }

// The cells an error box touches at least: the saved area (the box with two
// shadow columns and one shadow row) read and written back, and the box and
// its shadow drawn once.
int error_box_floor(int message_length) {
    int w = 18 + message_length;  // columns 10 to 27 + length
    int saved = (w + 2) * 4, box = w * 3, shadow = w + 4;
    return 2 * saved + box + shadow;
}

// The menu is fully drawn: frame, items, the bar on A and the clock.
bool full_frame() {
    return row_text(8, 8, 16) == "Program A" && bar_on(8) && row_text(3, 31, 40) == "2000-03-04" &&
           pc->char_at(1, 1) == 0xC9 && pc->char_at(80, 25) == 0xBC;
}

void measure_at_menu() {
    switch (op) {
    case Op::first_frame:
        collect();
        if (!full_frame()) fail("the first frame is not complete");
        floor_text = "2000 cells written, 2531 bytes read";
        break;
    case Op::redraw: {
        before = pc->screen_cells();
        // A screen of zeros, so that only the redraw can bring it back.
        std::memset(&pc->mem[0xB8000], 0, cells * 2);
        collect();
        draw_menu_screen();
        collect();
        // The clock (row 3) comes with the next idle tick, the bar (row 8)
        // with the next pass of the key loop.
        std::vector<uint8_t> after = pc->screen_cells();
        for (int i = 2 * 80; i < 3 * 80; i++)
            after[2 * i] = before[2 * i], after[2 * i + 1] = before[2 * i + 1];
        if (!same_except(before, after, 8) || row_text(8, 8, 16) != "Program A")
            fail("the redraw did not give the menu screen back");
        floor_text = "2000 cells written";
        break;
    }
    case Op::error_box:
        before = pc->screen_cells();
        collect();
        show_error_box(txt_menu_read);  // Esc comes at its first wait
        collect();
        if (waits != 3) fail("the error box did not wait for Esc");
        if (pc->screen_cells() != before) fail("closing the error box did not restore the screen");
        floor_text = std::to_string(error_box_floor((int)std::strlen(txt_menu_read))) +
                     " cells saved, drawn and restored";
        break;
    case Op::load:
        std::memset(&menu, 0, sizeof menu);
        collect();
        menu_load();
        collect();
        if (std::strcmp(menu.items[13].text, "Program N") != 0)
            fail("menu_load did not load the menu");
        floor_text = "2531 bytes read";
        break;
    case Op::save: {
        std::snprintf(menu.heading, sizeof menu.heading, "SAVED");
        collect();
        menu_save();
        collect();
        std::string path = pc->options.dir + "/VAKO0000.VKO";
        MenuFile back;
        FILE* f = std::fopen(path.c_str(), "rb");
        bool read = f && std::fread(&back, 1, sizeof back + 1, f) == sizeof back;
        if (f) std::fclose(f);
        if (!read || std::memcmp(&back, &menu, sizeof back) != 0)
            fail("menu_save did not write the menu");
        floor_text = "2531 bytes written";
        break;
    }
    case Op::bar_move:
        pc->push_key(key_down);
        collect();  // off again when the program next waits
        return;
    }
    sim_stop_run(0);
}

void key_wait(bool) {
    waits++;
    // The first wait comes before the idle tick has drawn the clock.
    if (waits == 2) {
        measure_at_menu();
        return;
    }
    if (op == Op::error_box && waits == 3) {
        collect();
        if (pc->char_at(10, 6) != 0xC9) fail("the error box is not on the screen");
        pc->push_key(key_esc);
        collect();
        return;
    }
    if (op == Op::bar_move && waits == 3) {
        collect();
        if (!bar_on(10) || bar_on(8)) fail("the bar did not move to B");
        floor_text = "60 cells written";
        sim_stop_run(0);
    }
}

int program() {
    if (op == Op::first_frame) collect();
    return vakomain_main();
}

int run_operation(Op which, const std::string& dir) {
    SimOptions options;
    options.dir = dir;
    SimPc machine(options);
    pc = &machine;
    op = which;
    waits = 0;
    ok = true;
    int status = run_menu_program(pc, key_wait, program);
    if (status != 0) fail("the menu program ended early");
    if (floor_text.empty()) fail("the operation was not reached");
    if (!ok) return 1;
    std::printf("ok %s; least work: %s\n", op_names[(int)which].name, floor_text.c_str());
    return 0;
}

int usage() {
    std::fprintf(stderr,
                 "usage: bench_sim first-frame|redraw|bar-move|error-box|load|save DIR\n"
                 "       bench_sim menu FILE DIRECTORY COMMAND...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 5 && std::string(argv[1]) == "menu") {
        std::vector<std::string> commands(argv + 4, argv + argc);
        if (write_bench_menu(argv[2], bench_menu(argv[3], commands))) return 0;
        std::fprintf(stderr, "bench_sim: cannot write %s\n", argv[2]);
        return 1;
    }
    if (argc != 3) return usage();
    for (const OpName& n : op_names)
        if (n.name == std::string(argv[1])) return run_operation(n.op, argv[2]);
    return usage();
}
