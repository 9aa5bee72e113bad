// The video BIOS (interrupt 10h), the CRT controller ports and the adapters:
// VGA, EGA, CGA and monochrome, text modes 0, 1, 2, 3, 7 and the graphics
// modes 4, 5, 6 and 13h (which only set the mode and clear the memory).
#include <cstdio>
#include <cstring>

#include "pc/sim/sim_state.h"

namespace {

bool is_text_mode(uint8_t mode) { return mode <= 3 || mode == 7; }

bool mode_supported(Adapter adapter, uint8_t mode) {
    switch (adapter) {
    case Adapter::mono: return mode == 7;
    case Adapter::cga: return mode <= 6;
    case Adapter::ega: return mode <= 7;
    case Adapter::vga: return mode <= 7 || mode == 0x13;
    }
    return false;
}

uint16_t mode_columns(uint8_t mode) {
    return (mode == 0 || mode == 1 || mode == 4 || mode == 5 || mode == 0x13) ? 40 : 80;
}

uint16_t text_page_size(uint16_t cols, uint16_t rows) {
    return (uint16_t)((cols * rows * 2 + 0xFF) & ~0xFF);
}

// Bytes of text memory the adapter has at its segment.
uint32_t text_memory(const SimPc& pc) {
    switch (pc.options.adapter) {
    case Adapter::mono: return 0x1000;
    case Adapter::cga: return 0x4000;
    default: return 0x8000;
    }
}

int crtc_bank(uint16_t port) { return (port & 0xFFF0) == (CRTC_INDEX_MONO & 0xFFF0) ? 1 : 0; }

uint8_t* crtc_regs(SimPc& pc) { return pc.state->crtc[crtc_bank(bda16(pc, BDA_CRTC_PORT))]; }

int screen_rows(const SimPc& pc) { return sim_has_ega(pc) ? bda8(pc, BDA_ROWS_MINUS_1) + 1 : 25; }

int page_count(const SimPc& pc) {
    uint8_t mode = bda8(pc, BDA_VIDEO_MODE);
    if (!is_text_mode(mode)) return 1;
    uint32_t size = bda16(pc, BDA_PAGE_SIZE);
    if (size == 0) return 1;
    uint32_t pages = text_memory(pc) / size;
    if (pages > 8) pages = 8;
    return pages ? (int)pages : 1;
}

uint32_t page_linear(const SimPc& pc, uint8_t page) {
    return text_segment(bda8(pc, BDA_VIDEO_MODE)) * 16u + (uint32_t)page * bda16(pc, BDA_PAGE_SIZE);
}

void set_crtc_cursor(SimPc& pc) {
    uint8_t page = bda8(pc, BDA_ACTIVE_PAGE);
    uint16_t pos = bda16(pc, bda_cursor_pos(page));
    uint16_t at = (uint16_t)(bda16(pc, BDA_PAGE_OFFSET) / 2 + (pos >> 8) * bda16(pc, BDA_COLUMNS) +
                             (pos & 0xFF));
    uint8_t* regs = crtc_regs(pc);
    regs[0x0E] = (uint8_t)(at >> 8);
    regs[0x0F] = (uint8_t)at;
}

// Moves or blanks the cells of a rectangle of one page. lines 0 (or as many as
// the rectangle is high) blanks it all; new lines are blanks in attr.
void scroll_rect(SimPc& pc, uint32_t page, bool up, uint8_t lines, uint8_t attr, uint8_t top,
                 uint8_t left, uint8_t bottom, uint8_t right) {
    int cols = bda16(pc, BDA_COLUMNS);
    int height = bottom - top + 1;
    int width = right - left + 1;
    int shift = (lines == 0 || lines >= height) ? height : lines;
    auto row_at = [&](int row) { return page + (uint32_t)(row * cols + left) * 2; };
    if (up) {
        for (int row = top; row + shift <= bottom; row++)
            std::memmove(&pc.mem[row_at(row)], &pc.mem[row_at(row + shift)], width * 2);
    } else {
        for (int row = bottom; row - shift >= top; row--)
            std::memmove(&pc.mem[row_at(row)], &pc.mem[row_at(row - shift)], width * 2);
    }
    int first_blank = up ? bottom - shift + 1 : top;
    for (int row = first_blank; row < first_blank + shift; row++) {
        // Unsigned steps: the fuzz build checks signed ones, which keeps
        // this loop from being vectorised.
        uint8_t* cell = &pc.mem[row_at(row)];
        for (size_t i = 0; i < (size_t)width * 2; i += 2) {
            cell[i] = ' ';
            cell[i + 1] = attr;
        }
    }
}

void bios_scroll(bool up, uint8_t lines, uint8_t attr, uint8_t top, uint8_t left, uint8_t bottom,
                 uint8_t right) {
    SimPc& pc = sim_pc();
    if (!is_text_mode(bda8(pc, BDA_VIDEO_MODE))) return;
    int rows = screen_rows(pc), cols = bda16(pc, BDA_COLUMNS);
    if (top > bottom || left > right || bottom >= rows || right >= cols) {
        char what[128];
        std::snprintf(what, sizeof what,
                      "BIOS scroll of rectangle (%d,%d)-(%d,%d) on a %dx%d screen", left, top,
                      right, bottom, cols, rows);
        sim_fault(what);
    }
    scroll_rect(pc, sim_active_page_linear(pc), up, lines, attr, top, left, bottom, right);
}

// int 10h, ah=00h: set video mode; bit 7 of al keeps the video memory.
void set_mode(SimPc& pc, uint8_t al) {
    bool keep_memory = al & 0x80;
    uint8_t mode = al & 0x7F;
    if (pc.options.adapter == Adapter::mono) mode = 7;
    if (!mode_supported(pc.options.adapter, mode)) return;
    bool ega = sim_has_ega(pc);
    bool vga400 = pc.options.adapter == Adapter::vga && (bda8(pc, BDA_VGA_FLAGS) & 0x10);
    uint16_t cols = mode_columns(mode);
    uint8_t char_height = is_text_mode(mode) ? (vga400 ? 16 : 14) : 8;

    set_bda8(pc, BDA_VIDEO_MODE, mode);
    set_bda16(pc, BDA_COLUMNS, cols);
    uint16_t page_size = is_text_mode(mode) ? text_page_size(cols, 25)
                         : mode == 0x13     ? 0xFA00
                                            : 0x4000;
    set_bda16(pc, BDA_PAGE_SIZE, page_size);
    set_bda16(pc, BDA_PAGE_OFFSET, 0);
    for (int page = 0; page < 8; page++) set_bda16(pc, bda_cursor_pos(page), 0);
    set_bda16(pc, BDA_CURSOR_SHAPE, mode == 7 ? 0x0B0C : 0x0607);
    set_bda8(pc, BDA_ACTIVE_PAGE, 0);
    set_bda16(pc, BDA_CRTC_PORT, mode == 7 ? CRTC_INDEX_MONO : CRTC_INDEX_COLOUR);
    static const uint8_t mode_control[8] = {0x2C, 0x28, 0x2D, 0x29, 0x2A, 0x2E, 0x1E, 0x29};
    set_bda8(pc, BDA_MODE_CONTROL, mode < 8 ? mode_control[mode] : 0);
    set_bda8(pc, BDA_PALETTE, mode == 6 ? 0x3F : 0x30);
    if (ega) {
        set_bda8(pc, BDA_ROWS_MINUS_1, 24);
        set_bda8(pc, BDA_CHAR_HEIGHT, char_height);
        uint8_t info = bda8(pc, BDA_EGA_INFO) & 0x7D;
        if (mode == 7) info |= 0x02;
        if (keep_memory) info |= 0x80;
        set_bda8(pc, BDA_EGA_INFO, info);
    }

    uint8_t* regs = crtc_regs(pc);
    regs[0x01] = (uint8_t)(cols - 1);
    regs[0x09] = (uint8_t)(char_height - 1);
    regs[0x0A] = mode == 7 ? 0x0B : 0x06;
    regs[0x0B] = mode == 7 ? 0x0C : 0x07;
    regs[0x0C] = regs[0x0D] = regs[0x0E] = regs[0x0F] = 0;
    regs[0x14] = mode == 7 ? 0x0D : 0x1F;

    if (keep_memory) return;
    if (is_text_mode(mode)) {
        // Blanks in grey on black: one cell, then copies of what is done.
        uint8_t* cells = &pc.mem[text_segment(mode) * 16u];
        uint32_t size = text_memory(pc);
        cells[0] = ' ';
        cells[1] = 0x07;
        for (uint32_t done = 2; done < size; done *= 2)
            std::memcpy(cells + done, cells, done < size - done ? done : size - done);
    } else if (mode == 0x13) {
        std::memset(&pc.mem[0xA0000], 0, 0x10000);
    } else {
        std::memset(&pc.mem[COLOUR_TEXT_SEG * 16u], 0, 0x4000);
    }
}

// int 10h, ax=1112h: the 8x8 font gives as many rows as the scan lines allow.
void load_font_8x8(SimPc& pc, uint8_t block) {
    uint8_t mode = bda8(pc, BDA_VIDEO_MODE);
    if (!sim_has_ega(pc) || !is_text_mode(mode) || (block & 0x7F) != 0) return;
    bool vga400 = pc.options.adapter == Adapter::vga && (bda8(pc, BDA_VGA_FLAGS) & 0x10);
    int rows = (vga400 ? 400 : 350) / 8;
    uint16_t cols = bda16(pc, BDA_COLUMNS);
    set_bda8(pc, BDA_ROWS_MINUS_1, (uint8_t)(rows - 1));
    set_bda8(pc, BDA_CHAR_HEIGHT, 8);
    set_bda16(pc, BDA_PAGE_SIZE, text_page_size(cols, (uint16_t)rows));
    crtc_regs(pc)[0x09] = 7;
}

}  // namespace

bool sim_has_ega(const SimPc& pc) {
    return pc.options.adapter == Adapter::vga || pc.options.adapter == Adapter::ega;
}

uint32_t sim_active_page_linear(const SimPc& pc) {
    return text_segment(bda8(pc, BDA_VIDEO_MODE)) * 16u + bda16(pc, BDA_PAGE_OFFSET);
}

void sim_video_power_on(SimPc& pc) {
    if (sim_has_ega(pc)) {
        set_bda8(pc, BDA_EGA_INFO, 0x60);  // 256 KB, cursor emulation on
        set_bda8(pc, BDA_EGA_SWITCHES, 0x09);
    }
    if (pc.options.adapter == Adapter::vga)
        set_bda8(pc, BDA_VGA_FLAGS, pc.options.rows == 43 ? 0x01 : 0x11);
    set_mode(pc, (uint8_t)pc.options.mode);
    if (pc.options.rows != 25) load_font_8x8(pc, 0);
}

void bios_set_mode(uint8_t mode) { set_mode(sim_pc(), mode); }

// int 10h, ah=01h: the BIOS keeps the shape as given (end line, then start).
void bios_set_cursor_shape(uint8_t start, uint8_t end) {
    SimPc& pc = sim_pc();
    set_bda16(pc, BDA_CURSOR_SHAPE, (uint16_t)(start << 8 | end));
    uint8_t* regs = crtc_regs(pc);
    regs[0x0A] = start;
    regs[0x0B] = end;
}

// int 10h, ah=02h
void bios_set_cursor_pos(uint8_t page, uint8_t row, uint8_t col) {
    SimPc& pc = sim_pc();
    if (page > 7) return;
    set_bda16(pc, bda_cursor_pos(page), (uint16_t)(row << 8 | col));
    if (page == bda8(pc, BDA_ACTIVE_PAGE)) set_crtc_cursor(pc);
}

// int 10h, ah=05h: page offset = page * page size.
void bios_select_page(uint8_t page) {
    SimPc& pc = sim_pc();
    if (page >= page_count(pc)) return;
    set_bda8(pc, BDA_ACTIVE_PAGE, page);
    uint16_t offset = (uint16_t)(page * bda16(pc, BDA_PAGE_SIZE));
    set_bda16(pc, BDA_PAGE_OFFSET, offset);
    uint8_t* regs = crtc_regs(pc);
    regs[0x0C] = (uint8_t)(offset / 2 >> 8);
    regs[0x0D] = (uint8_t)(offset / 2);
    set_crtc_cursor(pc);
}

// int 10h, ah=06h: scroll up / blank a rectangle of the active page.
void bios_scroll_up(uint8_t lines, uint8_t attr, uint8_t top, uint8_t left, uint8_t bottom,
                    uint8_t right) {
    bios_scroll(true, lines, attr, top, left, bottom, right);
}

// int 10h, ah=07h: scroll down.
void bios_scroll_down(uint8_t lines, uint8_t attr, uint8_t top, uint8_t left, uint8_t bottom,
                      uint8_t right) {
    bios_scroll(false, lines, attr, top, left, bottom, right);
}

// int 10h, ah=08h: character and attribute at the cursor of page.
uint16_t bios_read_char_attr(uint8_t page) {
    SimPc& pc = sim_pc();
    if (page > 7) page = bda8(pc, BDA_ACTIVE_PAGE);
    uint16_t pos = bda16(pc, bda_cursor_pos(page));
    uint32_t at = page_linear(pc, page) + ((pos >> 8) * bda16(pc, BDA_COLUMNS) + (pos & 0xFF)) * 2u;
    at = sim_linear((uint16_t)(at >> 4), (uint16_t)(at & 0xF), 2);
    return mem16(pc, at);
}

// int 10h, ah=0Eh: teletype output; the bell is only counted.
void bios_teletype(uint8_t ch, uint8_t page) {
    SimPc& pc = sim_pc();
    if (page > 7) page = bda8(pc, BDA_ACTIVE_PAGE);
    if (ch == 0x07) {
        pc.bells++;
        return;
    }
    if (!is_text_mode(bda8(pc, BDA_VIDEO_MODE))) return;
    int cols = bda16(pc, BDA_COLUMNS), rows = screen_rows(pc);
    uint16_t pos = bda16(pc, bda_cursor_pos(page));
    int row = pos >> 8, col = pos & 0xFF;
    uint32_t base = page_linear(pc, page);
    switch (ch) {
    case 0x08:
        if (col > 0) col--;
        break;
    case 0x0D: col = 0; break;
    case 0x0A: row++; break;
    default:
        pc.mem[base + (row * cols + col) * 2u] = ch;
        if (++col >= cols) {
            col = 0;
            row++;
        }
    }
    if (row >= rows) {
        row = rows - 1;
        uint8_t attr = pc.mem[base + (row * cols + col) * 2u + 1];
        scroll_rect(pc, base, true, 1, attr, 0, 0, (uint8_t)(rows - 1), (uint8_t)(cols - 1));
    }
    bios_set_cursor_pos(page, (uint8_t)row, (uint8_t)col);
}

void bios_load_font_8x8(uint8_t block) { load_font_8x8(sim_pc(), block); }

// int 10h, ah=12h bl=10h: BL comes back unchanged (10h) without an EGA or VGA,
// else it gives the video memory (3 = 256 KB).
uint8_t bios_ega_info() { return sim_has_ega(sim_pc()) ? 0x03 : 0x10; }

uint8_t port_in(uint16_t port) {
    SimPc& pc = sim_pc();
    switch (port) {
    case CRTC_INDEX_COLOUR:
    case CRTC_INDEX_MONO: return pc.state->crtc_index[crtc_bank(port)];
    case CRTC_DATA_COLOUR:
    case CRTC_DATA_MONO: {
        int bank = crtc_bank(port);
        return pc.state->crtc[bank][pc.state->crtc_index[bank]];
    }
    case CRT_STATUS_COLOUR:
    case CRT_STATUS_MONO:
        // Bits 0 and 3 (retrace) change with every read, so a wait for either
        // edge ends.
        pc.state->status_toggle ^= 1;
        return pc.state->status_toggle ? 0x09 : 0x00;
    default: return 0xFF;
    }
}

void port_out(uint16_t port, uint8_t value) {
    SimPc& pc = sim_pc();
    switch (port) {
    case CRTC_INDEX_COLOUR:
    case CRTC_INDEX_MONO: pc.state->crtc_index[crtc_bank(port)] = value; break;
    case CRTC_DATA_COLOUR:
    case CRTC_DATA_MONO: {
        int bank = crtc_bank(port);
        pc.state->crtc[bank][pc.state->crtc_index[bank]] = value;
        break;
    }
    default: break;
    }
}
