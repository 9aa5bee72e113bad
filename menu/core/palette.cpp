/*
 * Turns a menu's four colours and the video mode into the drawing attributes kept in the shared
 * state. The call without an image has to come first: in mode 3 a call with one leaves the box
 * colours as they stand. keep_menu_colours copies the menu's colours, not the attributes, so a
 * grey screen does not pass its grey on to new menus.
 */
#include "menu/core/palette.h"

#include "menu/core/menu_file.h"
#include "menu/core/menu_state.h"
#include "screen/utils.h"

// The colours of a menu built from nothing: frame, items, heading, top text.
const uint16_t default_menu_colours[4] = {0x57, 0x5F, 0x5A, 0x5E};

void set_palette(const MenuFile* image) {
    bool colour = get_vid_mode() == 3;
    if (!image) {
        error_fill_attr = 0x4F;
        error_frame_attr = 0x4E;
        info_frame_attr = 0x2F;
        info_fill_attr = 0x2F;
        dialog_fill_attr = 0x70;
        dialog_frame_attr = 0x78;
    } else {
        frame_attr = (int16_t)image->frame_colour;
        item_attr = (int16_t)image->item_colour;
        heading_attr = (int16_t)image->heading_colour;
        topline_attr = (int16_t)image->topline_colour;
        if (colour) {
            input_attr = 0x0F;
        } else {
            frame_attr = item_attr = heading_attr = topline_attr = 0x07;
            dialog_frame_attr = dialog_fill_attr = info_frame_attr = info_fill_attr = 0x70;
            error_frame_attr = error_fill_attr = 0x70;
            input_attr = 0x07;
        }
        // The bar must stand out from the items: on black (0x07) it is 0x70, on a coloured
        // background (0x5F) 0x0F.
        highlight_attr = (item_attr >> 4) == 0 ? 0x70 : 0x0F;
    }
    // The dialogs' labels brown, the information box's headlines yellow, on
    // their boxes' backgrounds in colour.
    label_attr = colour ? (int16_t)((dialog_fill_attr & 0xF0) | 6) : dialog_fill_attr;
    // For example, fill 0x2F keeps its background 0x20 and gives 0x2E.
    info_highlight_attr = colour ? (int16_t)((info_fill_attr & 0xF0) | 0x0E) : info_fill_attr;
}

void apply_menu_colours() { set_palette(&menu); }

void keep_menu_colours() {
    new_menu_colours[0] = menu.frame_colour;
    new_menu_colours[1] = menu.item_colour;
    new_menu_colours[2] = menu.heading_colour;
    new_menu_colours[3] = menu.topline_colour;
}
