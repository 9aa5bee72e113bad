// F1: the information box: product and version, credits and the key help.
#include "menu/info/info_box.h"

#include "menu/core/menu_state.h"
#include "screen/keyboard.h"
#include "screen/utils.h"
#include "screen/video.h"
#include "screen/windows.h"
#include "texts/texts.h"

void show_info_box() {
    if (!win_open(10, 4, 71, 23, info_fill_attr, info_frame_attr, "", FRAME_DOUBLE)) return;
    goto_xy(1, 2);
    set_attr(info_highlight_attr);
    print_centred_ln("%s %s", txt_info_product, txt_version);
    print_centred("%s", txt_info_history);

    set_attr(info_fill_attr);
    goto_xy(1, 5);
    for (int16_t i = 0; i < 7; i++) {
        if (i == 2) goto_xy(1, 8);
        print_centred_ln("%s", txt_info_credits[i]);
    }
    goto_xy(1, 13);
    for (int16_t i = 0; i < 60; i++) scr_putc(0xC4);

    goto_xy(15, 14);
    for (int16_t i = 0; i < 4; i++) {
        if (i > 0) goto_xy(15, where_y() + 1);
        set_attr(info_highlight_attr);
        scr_printf("%s", txt_info_keys[i]);
        set_attr(info_fill_attr);
        scr_printf("%s", txt_info_key_help[i]);
    }
    get_key_or_click();  // any key or click closes the box and goes no further
    win_close();
}
