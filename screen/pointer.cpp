#include "screen/pointer.h"

#include "pc/pc.h"

namespace {

struct PointerState {
    int16_t present;  // the driver answered pointer_start
    int16_t seen;     // a click has come in this run
    int16_t shown;    // our one show is in force (the driver counts shows and hides)
};

PointerState ps;

}  // namespace

void pointer_start() { ps.present = mouse_reset() != 0; }

bool pointer_take_click(Click* click) {
    if (!ps.present) return false;
    for (uint16_t button = 0; button < 2; button++) {
        MouseState at;
        if (mouse_presses(button, &at) == 0) continue;
        ps.seen = 1;
        click->button = (int16_t)button;
        click->x = (int16_t)(at.col + 1);
        click->y = (int16_t)(at.row + 1);
        return true;
    }
    return false;
}

void pointer_show() {
    if (!ps.present || !ps.seen || ps.shown) return;
    mouse_show();
    ps.shown = 1;
}

void pointer_hide() {
    if (!ps.shown) return;
    mouse_hide();
    ps.shown = 0;
}

void pointer_reset() {
    PointerState fresh = {};
    ps = fresh;
}
