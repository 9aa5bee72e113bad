// The mouse driver (interrupt 33h) of the simulated PC, in text cells. Like a
// DOS driver in a text mode, it draws its pointer into video memory: the cell
// under it is saved, then shown through the screen mask 77FFh and the cursor
// mask 7700h (the character kept, the attribute inverted), and the saved cell
// is put back when the pointer goes. A program that writes under a shown
// pointer therefore loses that write when the pointer is taken away.
#include "pc/sim/sim_state.h"

namespace {

const uint16_t SCREEN_MASK = 0x77FF, CURSOR_MASK = 0x7700;

bool draws(const SimPc& pc) { return pc.options.mouse == MouseDriver::drawn; }

void erase(SimPc& pc) {
    SimMouse& m = pc.state->mouse;
    if (!m.drawn) return;
    set_mem16(pc, m.drawn_at, m.saved);
    m.drawn = false;
}

void draw(SimPc& pc) {
    SimMouse& m = pc.state->mouse;
    if (!draws(pc) || m.show_count < 0 || m.drawn) return;
    m.drawn_at = sim_active_page_linear(pc) + (uint32_t)(m.row * pc.cols() + m.col) * 2;
    m.saved = mem16(pc, m.drawn_at);
    set_mem16(pc, m.drawn_at, (uint16_t)((m.saved & SCREEN_MASK) ^ CURSOR_MASK));
    m.drawn = true;
}

// The driver answers only once the program has found it with function 0.
SimMouse* found_driver() {
    SimPc& pc = sim_pc();
    if (pc.options.mouse == MouseDriver::none || !pc.state->mouse.found) return nullptr;
    return &pc.state->mouse;
}

int clamp(int v, int low, int high) { return v < low ? low : v > high ? high : v; }

// A press or release count handed out and cleared, with where the last came.
uint16_t take_count(const SimMouse& m, uint16_t* count, int col, int row, MouseState* at) {
    at->buttons = m.buttons;
    at->col = (uint8_t)col;
    at->row = (uint8_t)row;
    uint16_t n = *count;
    *count = 0;
    return n;
}

}  // namespace

void SimPc::mouse_event(int x, int y, int button) {
    if (options.mouse == MouseDriver::none || button < 0 || button > 1) return;
    SimMouse& m = state->mouse;
    erase(*this);
    m.col = clamp(x, 1, cols()) - 1;
    m.row = clamp(y, 1, rows()) - 1;
    m.presses[button]++;
    m.press_col[button] = m.release_col[button] = m.col;
    m.press_row[button] = m.release_row[button] = m.row;
    m.releases[button]++;
    draw(*this);
}

// ax=0000h: the pointer hidden, in the middle of the screen, counts cleared.
uint16_t mouse_reset() {
    SimPc& pc = sim_pc();
    if (pc.options.mouse == MouseDriver::none) return 0;
    erase(pc);
    SimMouse fresh;
    fresh.found = true;
    fresh.col = pc.cols() / 2;
    fresh.row = pc.rows() / 2;
    pc.state->mouse = fresh;
    return 2;
}

// ax=0001h
void mouse_show() {
    SimMouse* m = found_driver();
    if (!m) return;
    sim_pc().pointer_shows++;
    if (m->show_count < 0) m->show_count++;
    draw(sim_pc());
}

// ax=0002h
void mouse_hide() {
    SimMouse* m = found_driver();
    if (!m) return;
    sim_pc().pointer_hides++;
    erase(sim_pc());
    m->show_count--;
}

// ax=0003h
void mouse_status(MouseState* state) {
    SimMouse* m = found_driver();
    *state = MouseState();
    if (!m) return;
    state->buttons = m->buttons;
    state->col = (uint8_t)m->col;
    state->row = (uint8_t)m->row;
}

// ax=0005h
uint16_t mouse_presses(uint16_t button, MouseState* at) {
    SimMouse* m = found_driver();
    *at = MouseState();
    if (!m || button > 1) return 0;
    return take_count(*m, &m->presses[button], m->press_col[button], m->press_row[button], at);
}

// ax=0006h
uint16_t mouse_releases(uint16_t button, MouseState* at) {
    SimMouse* m = found_driver();
    *at = MouseState();
    if (!m || button > 1) return 0;
    return take_count(*m, &m->releases[button], m->release_col[button], m->release_row[button], at);
}
