#include "screen/keyboard.h"

#include "pc/bios_data.h"
#include "pc/pc.h"

namespace {

struct FkeyHook {
    int16_t enabled;
    Hook fn;
};

struct KeyboardState {
    KeyFilter filter;  // null: none
    Hook idle;
    int16_t idle_enabled;
    FkeyHook fkeys[10];  // F1 to F10
};

KeyboardState ks;

}  // namespace

int16_t get_key() {
    for (;;) {
        dos_idle();
        if (!bios_key_ready()) {
            if (ks.idle_enabled && ks.idle) ks.idle();
            continue;
        }
        uint16_t word = bios_read_key();
        int16_t key = (word & 0xFF) ? (int16_t)(word & 0xFF) : (int16_t)-(word >> 8);
        if (ks.filter) {
            key = ks.filter(key);
            if (key == 0) continue;  // swallowed
        }
        // After the filter, so that it can remap a key onto a function key
        // or keep one from its hook. The hook does not consume the key.
        if (key >= KEY_F10 && key <= KEY_F1) {
            FkeyHook& hook = ks.fkeys[-key - 59];
            if (hook.enabled && hook.fn) hook.fn();
        }
        poke8(BDA_SEG, BDA_BREAK, (uint8_t)(peek8(BDA_SEG, BDA_BREAK) & 0x7F));
        return key;
    }
}

void set_idle_hook(Hook fn) {
    ks.idle = fn;
    ks.idle_enabled = 1;
}

void clr_idle_hook() {
    ks.idle_enabled = 0;
}

void set_key_filter(KeyFilter fn) {
    ks.filter = fn;
}

void clr_key_filter() {
    ks.filter = nullptr;
}

// n outside 1..10 is a caller's mistake; it must not reach past the table.
void set_fkey_hook(int16_t n, Hook fn) {
    if (n < 1 || n > 10) return;
    ks.fkeys[n - 1].fn = fn;
    ks.fkeys[n - 1].enabled = 1;
}

void clr_fkey_hook(int16_t n) {
    if (n < 1 || n > 10) return;
    ks.fkeys[n - 1].enabled = 0;
}

void keyboard_reset() {
    KeyboardState fresh = {};
    ks = fresh;
}
