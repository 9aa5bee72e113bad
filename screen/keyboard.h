// Keyboard input with idle hook, key filter and function-key hooks.
// A key code is the character 1..255, or minus the BIOS scan code of an
// extended key (0 only for Ctrl-Break when no filter is installed).
#pragma once
#include <stdint.h>

enum : int16_t {
    KEY_BACKSPACE = 8,
    KEY_TAB = 9,
    KEY_ENTER = 13,
    KEY_ESC = 27,
    KEY_SHIFT_TAB = -15,
    KEY_ALT_X = -45,
    KEY_F1 = -59,
    KEY_F2 = -60,
    KEY_F3 = -61,
    KEY_F4 = -62,
    KEY_F5 = -63,
    KEY_F6 = -64,
    KEY_F7 = -65,
    KEY_F8 = -66,
    KEY_F9 = -67,
    KEY_F10 = -68,
    KEY_HOME = -71,
    KEY_UP = -72,
    KEY_PGUP = -73,
    KEY_LEFT = -75,
    KEY_RIGHT = -77,
    KEY_END = -79,
    KEY_DOWN = -80,
    KEY_PGDN = -81,
    KEY_INS = -82,
    KEY_DEL = -83,
};

typedef int16_t (*KeyFilter)(int16_t key);
typedef void (*Hook)();
struct Click;
// Turns a click into up to CLICK_KEYS key codes, written to keys; returns how
// many (0: the click does nothing). get_key hands them out one a call, each as
// if typed: through the filter and the function-key hooks.
enum : int16_t { CLICK_KEYS = 8 };
typedef int16_t (*ClickMap)(const Click* click, int16_t* keys);

int16_t get_key();
// get_key in a box that waits for a key (an information box, an error box, a
// prompt): a left or a right click there counts as Esc.
int16_t get_key_or_click();
void set_idle_hook(Hook fn);
void clr_idle_hook();
void set_key_filter(KeyFilter fn);  // null: no filter
void clr_key_filter();
void set_fkey_hook(int16_t n, Hook fn);  // n = 1..10
void clr_fkey_hook(int16_t n);
// While a map is set, get_key's wait turns clicks into keys through it (see
// screen/pointer.h); without one (a dialog) a right click is Esc and a left
// click is dropped. An idle hook that draws calls pointer_hide first.
void set_click_map(ClickMap fn);
void clr_click_map();

void keyboard_reset();
