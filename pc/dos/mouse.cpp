// The mouse driver, interrupt 33h. On an old DOS with no driver loaded the
// vector is zero or points at a bare IRET, and calling it would crash or do
// nothing sensible: the vector is looked at first, and only a driver that then
// answers function 0 is ever called again.
#include "pc/pc.h"

namespace {

bool driver_found;

enum : uint16_t { VECTOR_33H = 0x33 * 4 };
enum : uint8_t { IRET = 0xCF };

struct MouseRegs {
    uint16_t ax, bx, cx, dx;
};

void int33(MouseRegs* r) {
    uint16_t ax = r->ax, bx = r->bx, cx = r->cx, dx = r->dx;
    asm volatile("int $0x33" : "+a"(ax), "+b"(bx), "+c"(cx), "+d"(dx) : : "memory", "cc");
    r->ax = ax;
    r->bx = bx;
    r->cx = cx;
    r->dx = dx;
}

// The driver gives pixels of a virtual 640-wide screen, 8 high per row.
void to_cells(const MouseRegs& r, MouseState* state) {
    uint16_t cols = peek16(0x40, 0x4A);
    uint16_t cell_width = cols && cols < 640 ? (uint16_t)(640 / cols) : 8;
    state->buttons = r.ax;
    state->col = (uint8_t)(r.cx / cell_width);
    state->row = (uint8_t)(r.dx / 8);
}

uint16_t count_call(uint16_t function, uint16_t button, MouseState* at) {
    *at = MouseState();
    if (!driver_found) return 0;
    MouseRegs r = {function, button, 0, 0};
    int33(&r);
    uint16_t count = r.bx;
    to_cells(r, at);
    return count;
}

}  // namespace

uint16_t mouse_reset() {
    driver_found = false;
    uint16_t off = peek16(0, VECTOR_33H), seg = peek16(0, VECTOR_33H + 2);
    if ((off == 0 && seg == 0) || peek8(seg, off) == IRET) return 0;
    MouseRegs r = {0, 0, 0, 0};
    int33(&r);
    if (r.ax != 0xFFFF) return 0;
    driver_found = true;
    return r.bx ? r.bx : 2;
}

void mouse_show() {
    if (!driver_found) return;
    MouseRegs r = {1, 0, 0, 0};
    int33(&r);
}

void mouse_hide() {
    if (!driver_found) return;
    MouseRegs r = {2, 0, 0, 0};
    int33(&r);
}

void mouse_status(MouseState* state) {
    *state = MouseState();
    if (!driver_found) return;
    MouseRegs r = {3, 0, 0, 0};
    int33(&r);
    r.ax = r.bx;
    to_cells(r, state);
}

uint16_t mouse_presses(uint16_t button, MouseState* at) { return count_call(5, button, at); }

uint16_t mouse_releases(uint16_t button, MouseState* at) { return count_call(6, button, at); }
