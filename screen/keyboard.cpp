#include "screen/keyboard.h"

#include "pc/bios_data.h"
#include "pc/pc.h"
#include "screen/pointer.h"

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
    ClickMap click_map;
    int16_t clicked[CLICK_KEYS];  // the keys of the last click not yet handed out
    int16_t clicked_count, clicked_next;
};

KeyboardState ks;

// Any click in a box that waits for a key: as Esc, which closes every one.
int16_t click_as_esc(const Click*, int16_t* keys) {
    keys[0] = KEY_ESC;
    return 1;
}

// A click turned into keys by the map, or where none is set (a dialog) a right
// click as Esc; false when none came or it maps to nothing. Only the 80x25
// picture takes clicks.
bool click_key(int16_t* key) {
    Click click;
    if (!pointer_take_click(&click)) return false;
    if (click.x < 1 || click.x > 80 || click.y < 1 || click.y > 25) return false;
    int16_t n = 0;
    if (ks.click_map) n = ks.click_map(&click, ks.clicked);
    else if (click.button == 1) n = click_as_esc(&click, ks.clicked);
    if (n <= 0) return false;
    ks.clicked_count = n > CLICK_KEYS ? (int16_t)CLICK_KEYS : n;
    ks.clicked_next = 0;
    *key = ks.clicked[ks.clicked_next++];
    return true;
}

// One pass of the wait: true and the key when one came.
bool poll_once(int16_t* key) {
    if (ks.clicked_next < ks.clicked_count) {
        *key = ks.clicked[ks.clicked_next++];
        return true;
    }
    dos_idle();
    if (click_key(key)) return true;
    if (bios_key_ready()) {
        uint16_t word = bios_read_key();
        *key = (word & 0xFF) ? (int16_t)(word & 0xFF) : (int16_t) - (word >> 8);
        return true;
    }
    // The pointer is shown once the wait goes on; an idle hook that draws hides
    // it first, and the next pass shows it again.
    if (ks.idle_enabled && ks.idle) ks.idle();
    pointer_show();
    return false;
}

}  // namespace

int16_t get_key() {
    for (;;) {
        int16_t key;
        if (!poll_once(&key)) continue;
        // Whatever the caller does with the key, it draws with the pointer hidden.
        pointer_hide();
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

int16_t get_key_or_click() {
    ClickMap kept = ks.click_map;
    ks.click_map = click_as_esc;
    int16_t key = get_key();
    ks.click_map = kept;
    return key;
}

void set_idle_hook(Hook fn) {
    ks.idle = fn;
    ks.idle_enabled = 1;
}

void clr_idle_hook() { ks.idle_enabled = 0; }

void set_key_filter(KeyFilter fn) { ks.filter = fn; }

void clr_key_filter() { ks.filter = nullptr; }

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

void set_click_map(ClickMap fn) { ks.click_map = fn; }

void clr_click_map() { ks.click_map = nullptr; }

void keyboard_reset() {
    KeyboardState fresh = {};
    ks = fresh;
}
