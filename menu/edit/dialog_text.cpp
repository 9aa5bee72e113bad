#include "menu/edit/dialog_text.h"

#include "menu/core/menu_state.h"
#include "screen/fields.h"
#include "screen/keyboard.h"
#include "screen/utils.h"
#include "screen/video.h"
#include "texts/texts.h"

void put_at(int16_t x, int16_t y, int16_t attr, const char* text) {
    set_attr(attr);
    goto_xy(x, y);
    scr_puts(text);
}

const char* yes_no_text(int16_t flag) { return flag ? txt_yes : txt_no; }

int16_t ask_yes_no(const char* question) {
    print_centred("%s", question);
    // The question ends in blanks; the answer stands two columns back in them.
    goto_xy(where_x() - 2, where_y());
    int16_t answer = 0;
    int16_t key = edit_yes_no(&answer, input_attr, error_fill_attr);
    return key != KEY_ESC && answer;
}
