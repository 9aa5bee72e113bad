// F3: deleting the highlighted item after asking. The slot keeps its letter and
// its place; a submenu takes its file with it unless it has submenus itself.
#include "menu/edit/item_delete.h"

#include "menu/core/launcher.h"
#include "menu/core/menu_file.h"
#include "menu/core/menu_layout.h"
#include "menu/core/menu_screen.h"
#include "menu/core/menu_state.h"
#include "menu/core/submenu_files.h"
#include "menu/edit/dialog_text.h"
#include "rt/text.h"
#include "screen/utils.h"
#include "screen/video.h"
#include "screen/windows.h"
#include "texts/texts.h"

namespace {

void empty_item(MenuItem& item) {
    rt_memset(item.text, 0, sizeof item.text);
    item.is_submenu = 0;
    rt_memset(item.submenu_file, 0, sizeof item.submenu_file);
    rt_memset(item.directory, 0, sizeof item.directory);
    rt_memset(item.command, 0, sizeof item.command);
    item.wait = 0;
}

}  // namespace

void delete_item() {
    if (!is_item(comm.current_item)) return;
    MenuItem& item = menu.items[comm.current_item];
    if (item.text[0] == 0) return;
    if (item.is_submenu && menu_has_submenus(item.submenu_file)) {
        show_error_box(txt_delete_has_submenus);
        return;
    }
    int16_t opened = item.is_submenu ? win_open(10, 9, 71, 14, error_fill_attr, error_frame_attr,
                                                txt_verify_title, FRAME_DOUBLE)
                                     : win_open(20, 9, 61, 13, error_fill_attr, error_frame_attr,
                                                txt_verify_title, FRAME_DOUBLE);
    if (!opened) return;
    goto_xy(1, 2);
    if (item.is_submenu) print_centred_ln("%s", txt_delete_is_submenu);
    if (ask_yes_no(txt_delete_ask)) {
        MenuItem before = item;
        empty_item(item);
        // Not on disk: the item comes back, its file with it. The file goes
        // only once no saved menu names it.
        if (!menu_save()) item = before;
        else if (before.is_submenu) delete_submenu_file(before.submenu_file);
    }
    win_close();
}
