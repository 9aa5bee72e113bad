// BIOS video services, interrupt 10h.
#include "pc/pc.h"
#include "pc/dos/interrupts.h"

namespace {

// int10 writes the returned registers into r, which is dropped here, so this suits only services
// without a result; the two functions that return something build their own Regs.
void video(uint16_t ax, uint16_t bx, uint16_t cx, uint16_t dx) {
    Regs r = {ax, bx, cx, dx, 0, 0, 0};
    int10(&r);
}

uint16_t pair(uint8_t high, uint8_t low) { return (uint16_t)(high << 8 | low); }

}  // namespace

void bios_set_mode(uint8_t mode) {
    video(mode, 0, 0, 0);  // ah=00h
}

void bios_set_cursor_shape(uint8_t start, uint8_t end) { video(0x0100, 0, pair(start, end), 0); }

void bios_set_cursor_pos(uint8_t page, uint8_t row, uint8_t col) {
    video(0x0200, pair(page, 0), 0, pair(row, col));
}

void bios_select_page(uint8_t page) { video(pair(0x05, page), 0, 0, 0); }

void bios_scroll_up(uint8_t lines, uint8_t attr, uint8_t top, uint8_t left, uint8_t bottom,
                    uint8_t right) {
    video(pair(0x06, lines), pair(attr, 0), pair(top, left), pair(bottom, right));
}

void bios_scroll_down(uint8_t lines, uint8_t attr, uint8_t top, uint8_t left, uint8_t bottom,
                      uint8_t right) {
    video(pair(0x07, lines), pair(attr, 0), pair(top, left), pair(bottom, right));
}

uint16_t bios_read_char_attr(uint8_t page) {
    Regs r = {0x0800, pair(page, 0), 0, 0, 0, 0, 0};
    int10(&r);
    return r.ax;
}

// The 07h in BL is a foreground colour for graphics modes; in text modes the cell keeps its
// attribute.
void bios_teletype(uint8_t ch, uint8_t page) { video(pair(0x0E, ch), pair(page, 0x07), 0, 0); }

void bios_load_font_8x8(uint8_t block) { video(0x1112, block, 0, 0); }

uint8_t bios_ega_info() {
    Regs r = {0x1200, 0x0010, 0, 0, 0, 0, 0};
    int10(&r);
    return (uint8_t)r.bx;
}
