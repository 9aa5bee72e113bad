// ncurses_draw: the menu screen that vako shows, drawn by ncursesw's own
// screen update instead of vako's renderer, so that the two can be measured
// side by side (bench/terminal.sh).
//
//   ncurses_draw DIR    DIR holds VAKO0000.VKO (made by `bench_sim menu`)
//
// It runs the menu program on the simulated PC as vako does (the wall clock's
// time, the monochrome display on a terminal without colour) and keeps two
// pictures: the menu as first shown with its clock, and the menu after one
// Down. Then newterm on the terminal, the cells as cchar_t with the PC colours
// as colour pairs in the terminal's colour count (the same mapping and glyphs
// as vako's), the cursor hidden, wnoutrefresh and doupdate. Down shows the
// second picture, Alt+X (or q) ends. Exit status 1 when the pictures are not
// what the menu program should have drawn.
#include <locale.h>
#include <ncurses.h>
#include <unistd.h>
#include <wchar.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "bench/menu_run.h"
#include "host/terminal/frame.h"
#include "host/terminal/glyphs.h"
#include "host/terminal/palette.h"
#include "host/terminal/session.h"  // local_time_now
#include "host/terminal/sim_frame.h"
#include "host/terminal/term_caps.h"
#include "menu/main/vakomain.h"
#include "pc/sim/sim.h"

namespace {

const uint16_t key_down = 0x5000;

// The run in progress (sim_run takes plain functions).
SimPc* pc;
int waits;
Frame first, moved;

void key_wait(bool) {
    waits++;
    // The first wait comes before the idle tick has drawn the clock.
    if (waits == 2) {
        first = frame_of(*pc);
        pc->push_key(key_down);
    } else if (waits == 3) {
        moved = frame_of(*pc);
        sim_stop_run(0);
    }
}

// The bar (row 8 on the PC's 1-based screen, 7 here) is on the first item
// in the first picture and two rows lower in the second.
bool pictures_right() {
    if (waits < 3 || first.cells.size() != 80 * 25 || !moved.same_size(first)) return false;
    uint8_t bar = cell_attr(first.at(7, 7));
    return cell_attr(first.at(9, 7)) != bar && cell_attr(moved.at(9, 7)) == bar &&
           cell_attr(moved.at(7, 7)) != bar;
}

struct Look {
    attr_t attrs;
    short pair;
};

// A PC attribute as ncurses attributes and a colour pair, read as vako's
// renderer reads it for the same terminal.
Look look_of(uint8_t attr, const TermCaps& caps) {
    int fg = attr & 15, bg = (attr >> 4) & 7;
    Look l{A_NORMAL, 0};
    if ((attr & 0x80) && caps.blink) l.attrs |= A_BLINK;
    if (caps.colours == ColourDepth::none) {
        if (fg & 8) l.attrs |= A_BOLD;
        if (bg == 7 && (fg & 7) == 0) l.attrs |= A_REVERSE;
        if (bg == 0 && (fg & 7) == 1) l.attrs |= A_UNDERLINE;
        return l;
    }
    int ink = caps.colours == ColourDepth::eight ? pc_to_ansi(fg & 7) : pc_to_ansi(fg);
    if (caps.colours == ColourDepth::eight && (fg & 8)) l.attrs |= A_BOLD;
    int paper = pc_to_ansi(bg);
    // One pair for each ink and paper: 16 x 8 of them, numbered from 1.
    l.pair = short(1 + ink * 8 + paper);
    return l;
}

void init_pairs(const TermCaps& caps) {
    if (caps.colours == ColourDepth::none) return;
    start_color();
    int inks = caps.colours == ColourDepth::eight ? 8 : 16;
    for (int ink = 0; ink < inks; ink++)
        for (int paper = 0; paper < 8; paper++)
            init_pair(short(1 + ink * 8 + paper), short(ink), short(paper));
}

// The wide character ncurses gets for each code page 865 character: the
// glyph table's bytes in the locale's encoding.
wchar_t wide[256];
bool line_drawing[256];

void build_wide(const TermCaps& caps) {
    GlyphTable* glyphs = new GlyphTable;
    build_glyph_table(caps, glyphs);
    for (int i = 0; i < 256; i++) {
        const std::string& s = glyphs->text[i];
        mbstate_t state;
        std::memset(&state, 0, sizeof state);
        wchar_t w = L' ';
        size_t n = mbrtowc(&w, s.data(), s.size(), &state);
        if (n == size_t(-1) || n == size_t(-2)) w = wchar_t(uint8_t(s[0]));
        wide[i] = w;
        line_drawing[i] = glyphs->line_drawing[i];
    }
    delete glyphs;
}

void draw(const Frame& f, const TermCaps& caps) {
    cchar_t row[80];
    for (int r = 0; r < f.rows; r++) {
        for (int c = 0; c < f.cols && c < 80; c++) {
            uint16_t cell = f.at(r, c);
            Look l = look_of(cell_attr(cell), caps);
            wchar_t text[2] = {wide[cell_char(cell)], 0};
            if (line_drawing[cell_char(cell)]) l.attrs |= A_ALTCHARSET;
            setcchar(&row[c], text, l.attrs, l.pair, nullptr);
        }
        mvwadd_wchnstr(stdscr, r, 0, row, f.cols < 80 ? f.cols : 80);
    }
    wnoutrefresh(stdscr);
    doupdate();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: ncurses_draw DIR\n");
        return 2;
    }
    setlocale(LC_ALL, "");
    TermCaps caps;
    std::string error;
    if (!isatty(STDIN_FILENO) || !caps_from_terminfo(STDOUT_FILENO, &caps, &error)) {
        std::fprintf(stderr, "ncurses_draw: %s\n", error.empty() ? "no terminal" : error.c_str());
        return 1;
    }

    SimOptions options;
    options.dir = argv[1];
    if (caps.colours == ColourDepth::none) options.adapter = Adapter::mono;
    // The terminal shows the pointer, as with vako.
    bool mouse = !caps.mouse_on.empty();
    options.mouse = mouse ? MouseDriver::host : MouseDriver::none;
    int ms_into_second = 0;
    options.time = local_time_now(&ms_into_second);
    SimPc machine(options);
    pc = &machine;
    run_menu_program(pc, key_wait, vakomain_main);
    if (!pictures_right()) {
        std::fprintf(stderr,
                     "ncurses_draw: the menu program did not draw the menu and move the bar\n");
        return 1;
    }

    build_wide(caps);
    SCREEN* screen = newterm(nullptr, stdout, stdin);
    if (!screen) {
        std::fprintf(stderr, "ncurses_draw: ncurses does not know this terminal\n");
        return 1;
    }
    raw();
    noecho();
    keypad(stdscr, TRUE);
    curs_set(0);
    // vako turns the terminal's mouse reports on as well.
    if (mouse) mousemask(BUTTON1_PRESSED, nullptr);
    init_pairs(caps);
    draw(first, caps);
    bool esc = false;
    for (;;) {
        int key = wgetch(stdscr);
        if (key == ERR || key == 'q' || (esc && key == 'x')) break;
        esc = key == 27;
        if (key == KEY_DOWN) draw(moved, caps);
    }
    endwin();
    delscreen(screen);
    return 0;
}
