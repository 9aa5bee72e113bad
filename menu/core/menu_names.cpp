/*
 * Checks that a name is a plain 8.3 file name and finds unused names for submenu files. The check
 * measures the text inside its field, then the base, then the extension, and these must account
 * for the whole length. The search tries numbers upwards from 0, so a gap in the numbering is
 * filled first.
 */
#include "menu/core/menu_file.h"
#include "menu/core/menu_screen.h"
#include "menu/core/menu_state.h"

#include "pc/pc.h"
#include "rt/format.h"
#include "rt/text.h"
#include "texts/texts.h"

static constexpr auto& submenu_name = menu_program.submenu_name;

// Names DOS takes for a device whatever the directory or extension.
static const char* const device_names[] = {"CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2",
                                           "COM3", "COM4", "LPT1", "LPT2", "LPT3", "CLOCK$"};

static bool is_device(const char* name, uint16_t base_length) {
    for (const char* device : device_names) {
        uint16_t n = rt_strlen(device);
        // Only the base counts: "CON.TXT" is refused, "COM10" differs in length from "COM1" and
        // passes.
        if (n != base_length) continue;
        // Masking bit 5 makes "con" equal "CON"; the control bytes it would confuse with digits
        // were already refused by is_name_byte.
        uint16_t i = 0;
        while (i < n && (name[i] & ~0x20) == (device[i] & ~0x20)) i++;
        if (i == n) return true;
    }
    return false;
}

static bool is_name_byte(uint8_t ch) {
    if (ch <= ' ') return false;
    for (const char* bad = "\"*+,./:;<=>?[\\]|"; *bad; bad++)
        if (ch == (uint8_t)*bad) return false;
    return true;
}

bool is_bare_name(const char* name, uint16_t field_size) {
    uint16_t length = rt_strnlen(name, field_size);
    if (length == field_size) return false;  // no terminator inside the field
    uint16_t base = 0;
    while (base < length && is_name_byte((uint8_t)name[base])) base++;
    if (base == 0 || base > 8 || is_device(name, base)) return false;
    if (base == length) return true;
    if (name[base] != '.') return false;
    uint16_t ext = 0;
    while (base + 1 + ext < length && is_name_byte((uint8_t)name[base + 1 + ext])) ext++;
    // "VAKO0000.VKO" gives 8 + 1 + 3 = 12, its length; a second dot stops the count early and
    // fails.
    return ext <= 3 && base + 1 + ext == length;
}

bool first_free_submenu_name(char* out, bool (*taken)(const char* name, void* context),
                             void* context) {
    for (int16_t n = 0; n <= 9999; n++) {
        rt_format(out, 13, "VAKO%04d.VKO", n);
        if (dos_get_attr(out) == -1 && !(taken && taken(out, context))) return true;
    }
    // A five-digit number would not fit the 13 bytes of an item's file name.
    out[0] = 0;
    return false;
}

// The result points into the shared state, so the next call overwrites it.
const char* free_submenu_name() {
    if (!first_free_submenu_name(submenu_name, nullptr, nullptr))
        show_error_box(txt_no_free_submenu);
    return submenu_name;
}
