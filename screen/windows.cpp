#include "screen/windows.h"

#include "pc/pc.h"
#include "rt/clock.h"
#include "rt/heap.h"
#include "rt/text.h"
#include "screen/utils.h"
#include "screen/video.h"

namespace {

enum : int16_t { MAX_WINDOWS = 10, SHADOW_ATTR = 0x07 };

// Horizontal, vertical, top-left, top-right, bottom-left, bottom-right; single
// line first, then double line.
const uint8_t frame_chars[12] = {0xC4, 0xB3, 0xDA, 0xBF, 0xC0, 0xD9,
                                 0xCD, 0xBA, 0xC9, 0xBB, 0xC8, 0xBC};

struct WindowRecord {
    FarPtr save;
    int16_t prev_left, prev_top, prev_right, prev_bottom;
    int16_t saved_x1, saved_y1, saved_x2, saved_y2;  // box plus shadow margins
    int16_t prev_cur_x, prev_cur_y;                  // relative to the previous window
    int16_t prev_attr;
    int16_t prev_cursor_shown;
    int16_t prev_reverse;
};

struct WindowState {
    int16_t explode;
    int16_t shadow;
    int16_t count;
    FarPtr frame;  // active page's text buffer, taken afresh at every opening
};

constexpr WindowState windows_initial = {1, 1, 0, {0, 0}};
WindowState ws = windows_initial;
WindowRecord stack[MAX_WINDOWS];

void frame_cell(int16_t x, int16_t y, int16_t cols, uint8_t ch, uint8_t attr) {
    uint16_t off = (uint16_t)(ws.frame.off + ((y - 1) * cols + (x - 1)) * 2);
    poke16(ws.frame.seg, off, (uint16_t)(attr << 8 | ch));
}

void shadow_cell(int16_t x, int16_t y, int16_t cols) {
    uint16_t off = (uint16_t)(ws.frame.off + ((y - 1) * cols + (x - 1)) * 2 + 1);
    poke8(ws.frame.seg, off, SHADOW_ATTR);
}

// One horizontal edge: corner, pieces, corner in the next cell. Returns the
// column of the closing corner, which is x1 + 1 when x2 <= x1.
int16_t frame_edge(int16_t x1, int16_t x2, int16_t y, int16_t cols, uint8_t open, uint8_t piece,
                   uint8_t close, uint8_t attr) {
    int16_t x = x1;
    frame_cell(x++, y, cols, open, attr);
    for (int16_t i = 0; i < x2 - x1 - 1; i++) frame_cell(x++, y, cols, piece, attr);
    frame_cell(x, y, cols, close, attr);
    return x;
}

void animate(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t fill_attr, int16_t frame_attr,
             int16_t style) {
    int16_t hw = (int16_t)((x2 - x1) / 2);
    int16_t hh = (int16_t)((y2 - y1) / 2);
    if (hw < 3 || hh < 3) return;
    int16_t steps = 6;
    if (hw < steps) steps = hw;
    if (hh < steps) steps = hh;
    int16_t dx = (int16_t)(hw / steps);
    int16_t dy = (int16_t)(hh / steps);
    rt_delay_ms(1);
    int16_t left = (int16_t)(x1 + hw), right = (int16_t)(x2 - hw);
    int16_t top = (int16_t)(y1 + hh), bottom = (int16_t)(y2 - hh);
    while (hw >= 0 && hh >= 0) {
        draw_frame(left, top, right, bottom, fill_attr, frame_attr, style);
        left = (int16_t)(left - dx);
        right = (int16_t)(right + dx);
        hw = (int16_t)(hw - dx);
        top = (int16_t)(top - dy);
        bottom = (int16_t)(bottom + dy);
        hh = (int16_t)(hh - dy);
        rt_delay_ms(20);
    }
}

}  // namespace

void draw_frame(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t fill_attr,
                int16_t frame_attr, int16_t style) {
    bios_scroll_up(0, (uint8_t)fill_attr, (uint8_t)(y1 - 1), (uint8_t)(x1 - 1), (uint8_t)(y2 - 1),
                   (uint8_t)(x2 - 1));
    if (style == FRAME_NONE) return;
    if (ws.frame.seg == 0) ws.frame = direct_init();  // drawn before any window opened
    const uint8_t* c = &frame_chars[style == FRAME_DOUBLE ? 6 : 0];
    uint8_t attr = (uint8_t)frame_attr;
    int16_t cols = scr_width();
    frame_edge(x1, x2, y1, cols, c[2], c[0], c[3], attr);
    for (int16_t y = (int16_t)(y1 + 1); y < y2; y++) {
        frame_cell(x1, y, cols, c[1], attr);
        frame_cell(x2, y, cols, c[1], attr);
    }
    int16_t corner = frame_edge(x1, x2, y2, cols, c[4], c[0], c[5], attr);
    if (!ws.shadow) return;
    // The box's outline moved two columns right and one row down, cut off at
    // the screen's right and bottom edges; only the attribute changes.
    bool first = x2 + 1 <= cols;
    bool second = x2 + 2 <= cols;
    for (int16_t y = (int16_t)(y1 + 1); y < y2; y++) {
        if (first) shadow_cell((int16_t)(x2 + 1), y, cols);
        if (second) shadow_cell((int16_t)(x2 + 2), y, cols);
    }
    if (first) shadow_cell((int16_t)(corner + 1), y2, cols);
    if (second) shadow_cell((int16_t)(corner + 2), y2, cols);
    if (y2 < scr_height() && x2 > x1) {
        int16_t below = (int16_t)(y2 + 1);
        for (int16_t x = (int16_t)(x1 + 2); x <= x2; x++) shadow_cell(x, below, cols);
        if (first) shadow_cell((int16_t)(x2 + 1), below, cols);
        if (second) shadow_cell((int16_t)(x2 + 2), below, cols);
    }
}

int16_t win_open(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t fill_attr,
                 int16_t frame_attr, const char* title, int16_t style) {
    int16_t m = style != FRAME_NONE ? 2 : 0;
    if (x1 + m > x2 || y1 + m > y2 || ws.count == MAX_WINDOWS || style < FRAME_NONE ||
        style > FRAME_DOUBLE)
        return 0;
    ws.frame = direct_init();
    WindowRecord& rec = stack[ws.count];
    rec.prev_cursor_shown = cursor_shown();
    cursor_off();
    // Room for both shadow columns and the shadow row, whether used or not.
    uint32_t bytes = (uint32_t)(x2 - x1 + 3) * (uint32_t)(y2 - y1 + 2) * 2;
    FarPtr save = {0, 0};
    if (bytes <= 0xFFFF) save = rt_far_alloc((uint16_t)bytes);
    if (save.seg == 0) {
        // Refused: the screen stays as it was, the cursor too.
        if (rec.prev_cursor_shown) cursor_on();
        return 0;
    }
    int16_t cols = scr_width();
    int16_t rows = scr_height();
    int16_t sx = 0, sy = 0;
    if (ws.shadow) {
        if (x2 <= cols - 2) sx++;
        if (x2 <= cols - 1) sx++;
        if (y2 <= rows - 1) sy++;
    }
    save_rect(x1, y1, (int16_t)(x2 + sx), (int16_t)(y2 + sy), save);
    ScreenInfo info;
    get_scr_info(&info);
    rec.prev_left = info.win_left;
    rec.prev_top = info.win_top;
    rec.prev_right = info.win_right;
    rec.prev_bottom = info.win_bottom;
    rec.prev_cur_x = where_x();
    rec.prev_cur_y = where_y();
    rec.prev_reverse = get_reverse();
    rec.prev_attr = get_attr();
    rec.save = save;
    rec.saved_x1 = x1;
    rec.saved_y1 = y1;
    rec.saved_x2 = (int16_t)(x2 + sx);
    rec.saved_y2 = (int16_t)(y2 + sy);
    ws.count++;

    set_window(1, 1, cols, rows);
    set_reverse(0);
    set_attr(frame_attr);
    if (ws.explode) animate(x1, y1, x2, y2, fill_attr, frame_attr, style);
    draw_frame(x1, y1, x2, y2, fill_attr, frame_attr, style);
    if (style != FRAME_NONE && title) {
        // Centred in the top border and not clipped: callers pass short titles.
        int16_t len = (int16_t)rt_strlen(title);
        goto_xy((int16_t)(x1 + (x2 - x1 + 1) / 2 - len / 2), y1);
        scr_puts(title);
    }
    set_attr(fill_attr);
    if (style == FRAME_NONE) set_window(x1, y1, x2, y2);
    else set_window((int16_t)(x1 + 1), (int16_t)(y1 + 1), (int16_t)(x2 - 1), (int16_t)(y2 - 1));
    clr_window();
    if (rec.prev_cursor_shown) cursor_on();
    return 1;
}

void win_close() {
    if (ws.count == 0) return;
    WindowRecord& rec = stack[ws.count - 1];
    restore_rect(rec.saved_x1, rec.saved_y1, rec.saved_x2, rec.saved_y2, rec.save);
    ws.count--;
    rt_far_free(rec.save);
    // The flag first, so that the attribute saved at the opening is not
    // swapped once more when the flag changed inside the window (colour).
    set_reverse(rec.prev_reverse);
    set_attr(rec.prev_attr);
    set_window(rec.prev_left, rec.prev_top, rec.prev_right, rec.prev_bottom);
    goto_xy(rec.prev_cur_x, rec.prev_cur_y);
    if (rec.prev_cursor_shown) cursor_on();
    else cursor_off();
    // In monochrome modes this makes the attribute 07h or 70h again, with
    // bit 7 of the restored one; in colour modes the flag already matches.
    set_reverse(rec.prev_reverse);
    // Keys typed while the box was open were meant for it: the rest of "ja"
    // typed into a last yes/no field must not choose item A behind it.
    bios_flush_keys();
}

void set_explode(int16_t flag) { ws.explode = flag; }

void set_shadow(int16_t flag) { ws.shadow = flag; }

void windows_reset() {
    ws = windows_initial;
    WindowRecord empty = {};
    for (int16_t i = 0; i < MAX_WINDOWS; i++) stack[i] = empty;
}
