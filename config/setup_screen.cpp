// The text mode and the attributes of the configuration program: every
// attribute it draws with is chosen here.
#include "config/launcher_config.h"
#include "config/vakoinst.h"
#include "pc/bios_data.h"
#include "pc/pc.h"
#include "screen/video.h"

namespace vakoinst {

void setup_screen() {
    uint8_t mode = peek8(BDA_SEG, BDA_VIDEO_MODE);
    if (mode == 0) {
        set_text_mode(2);  // 40 columns are too narrow for the dialog
    } else if (mode == 1) {
        set_text_mode(3);
    } else if (mode != 2 && mode != 3 && mode != 7) {
        // A graphics mode: back to the text mode of the display fitted.
        uint16_t equipment = peek16(BDA_SEG, BDA_EQUIPMENT);
        set_text_mode((equipment & EQUIPMENT_DISPLAY_BITS) == EQUIPMENT_MONO_80 ? 7 : 3);
    }

    if (peek8(BDA_SEG, BDA_VIDEO_MODE) == 3) {
        main_fill_attr = 0x17;
        main_frame_attr = 0x1E;
        error_fill_attr = 0x4F;
        error_frame_attr = 0x4E;
        input_attr = 0x0F;
        label_attr = 0x1B;  // light cyan on the dialog's blue
    } else {
        main_fill_attr = main_frame_attr = label_attr = 0x70;
        error_fill_attr = error_frame_attr = 0x70;
        input_attr = 0x07;
    }
}

}  // namespace vakoinst
