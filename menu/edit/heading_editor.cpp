// F4: the heading edited in place on row 5 of the menu screen.
#include "menu/edit/heading_editor.h"

#include "menu/core/menu_file.h"
#include "menu/core/menu_state.h"
#include "menu/edit/text_field.h"
#include "rt/text.h"
#include "screen/fields.h"
#include "screen/keyboard.h"
#include "screen/utils.h"
#include "screen/video.h"

// One byte more than the field: a heading read from a file may fill all 77
// bytes without its NUL.
typedef char HeadingText[sizeof menu.heading + 1];

static void draw_heading(const char* heading) {
    set_attr(heading_attr);
    clr_rect(2, 5, 79, 5);
    goto_xy(1, 5);
    print_centred("%s", heading);
    set_attr(item_attr);
}

void edit_heading() {
    HeadingText before, heading;
    field_to_text(before, sizeof before, menu.heading, sizeof menu.heading);
    rt_memcpy(heading, before, sizeof heading);
    goto_xy(3, 5);
    int16_t key = edit_line(heading, 76, highlight_attr, heading_attr);
    rt_upper_ascii(heading);
    char kept[sizeof menu.heading];
    rt_memcpy(kept, menu.heading, sizeof kept);
    text_to_field(menu.heading, sizeof menu.heading, heading);
    draw_heading(heading);
    if (key == KEY_ESC || menu_save()) return;
    // Not on disk: the heading that is there comes back.
    rt_memcpy(menu.heading, kept, sizeof kept);
    draw_heading(before);
}
