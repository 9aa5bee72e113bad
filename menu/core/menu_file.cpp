#include "menu/core/menu_file.h"

#include "menu/core/launcher.h"
#include "menu/core/menu_screen.h"
#include "menu/core/menu_state.h"
#include "menu/core/palette.h"
#include "menu/core/safe_save.h"
#include "menu/core/shared_file.h"
#include "menu/core/submenu_files.h"
#include "pc/pc.h"
#include "rt/format.h"
#include "rt/text.h"
#include "texts/texts.h"

const char main_menu_name[13] = "VAKO0000.VKO";

// A menu file is replaced only by a menu file: one of the three layouts.
const SavedKind menu_kind = {{MENU_FILE_SIZE, MENU_OLD_SIZE_A, MENU_OLD_SIZE_B}};

void menu_blank(MenuFile* image) {
    rt_memset(image, 0, sizeof *image);
    rt_format(image->header_text, sizeof image->header_text, txt_menu_header, 26);
    image->format_word = 369;
    for (int16_t i = 0; i < MENU_ITEMS; i++) image->items[i].letter = item_letter(i);
}

void menu_build_default(MenuFile* image, const uint16_t* colours, const char* name,
                        const char* heading) {
    menu_blank(image);
    image->frame_colour = colours[0];
    image->item_colour = colours[1];
    image->heading_colour = colours[2];
    image->topline_colour = colours[3];
    if (rt_memcmp(name, main_menu_name, sizeof main_menu_name) == 0)
        rt_strcpy_bounded(image->heading, sizeof image->heading, txt_main_heading);
    else rt_strcpy_bounded(image->heading, sizeof image->heading, heading);
}

void menu_default() {
    menu_build_default(&menu, new_menu_colours, comm.menu_file, heading_seed);
    apply_menu_colours();
}

// A text field of an older layout into a field of the image; the rest of the
// field is zero, as in menus this program builds.
static void copy_text(char* dst, uint16_t dst_size, const char* src) {
    rt_memset(dst, 0, dst_size);
    rt_strcpy_bounded(dst, dst_size, src);
}

// Reads exactly count bytes; false when fewer arrive.
static bool read_all(int16_t handle, void* buf, uint16_t count) {
    return dos_read(handle, buf, count) == (int16_t)count;
}

// One of the two older layouts onto a blank image. Items are read one at a
// time; old_item_size is 148 or 150 (the last two bytes of 150 unused).
static bool load_old_layout(int16_t handle, bool has_format_word, uint16_t old_item_size,
                            MenuFile& image) {
    uint8_t buf[150];
    if (!read_all(handle, buf, 30)) return false;
    copy_text(image.header_text, sizeof image.header_text, (const char*)buf);
    if (has_format_word && !read_all(handle, buf, 2)) return false;  // ignored
    if (!read_all(handle, buf, 77 + 8)) return false;
    copy_text(image.heading, sizeof image.heading, (const char*)buf);
    image.frame_colour = (uint16_t)(buf[77] | buf[78] << 8);
    image.item_colour = (uint16_t)(buf[79] | buf[80] << 8);
    image.heading_colour = (uint16_t)(buf[81] | buf[82] << 8);
    image.topline_colour = (uint16_t)(buf[83] | buf[84] << 8);
    for (int16_t i = 0; i < OLD_LAYOUT_ITEMS; i++) {
        if (!read_all(handle, buf, old_item_size)) return false;
        MenuItem* item = &image.items[i];
        const char* old = (const char*)buf;
        item->letter = item_letter(i);
        copy_text(item->text, sizeof item->text, old);
        item->is_submenu = (int16_t)(buf[31] | buf[32] << 8);
        copy_text(item->submenu_file, sizeof item->submenu_file, old + 33);
        copy_text(item->directory, sizeof item->directory, old + 46);
        copy_text(item->command, sizeof item->command, old + 97);
    }
    return true;
}

static bool is_menu_length(int32_t length) {
    for (uint16_t i = 0; i < 3; i++)
        if (length == menu_kind.lengths[i]) return true;
    return false;
}

int16_t menu_read(const char* name, MenuFile* image, int32_t* length) {
    int16_t handle = dos_open(name, DOS_READ);
    if (handle < 0) return MENU_READ_CANNOT_OPEN;
    int32_t size = dos_seek(handle, 0, DOS_SEEK_END);
    dos_seek(handle, 0, DOS_SEEK_SET);
    if (length) *length = size;
    bool ok;
    if (size == MENU_OLD_SIZE_A || size == MENU_OLD_SIZE_B) {
        menu_blank(image);
        ok = load_old_layout(handle, size == MENU_OLD_SIZE_B, size == MENU_OLD_SIZE_B ? 150 : 148,
                             *image);
    } else {
        ok = read_all(handle, image, sizeof *image);
    }
    dos_close(handle);
    if (!ok) menu_blank(image);
    return ok ? MENU_READ_OK : MENU_READ_SHORT;
}

// Called with a file that exists; reports its own failures.
static void load_existing() {
    int32_t length = 0;
    int16_t result = menu_read(comm.menu_file, &menu, &length);
    if (result == MENU_READ_CANNOT_OPEN) {
        show_error_box(txt_menu_open_read);
        return;
    }
    if (result == MENU_READ_SHORT) {
        menu_default();
        // Too short for any layout: the next save may set it aside and
        // replace it.
        // Only a name of the menus' own form is: an item may name any file
        // as its submenu, the launcher VAKO.COM and vako.cfg included.
        if (!is_menu_length(length) && is_menu_file_name(comm.menu_file)) {
            rt_strcpy_bounded(damaged_menu, sizeof damaged_menu, comm.menu_file);
            damaged_menu_length = length;
        }
        show_error_box(txt_menu_read);
    }
}

void menu_load() {
    damaged_menu[0] = 0;
    if (!is_bare_name(comm.menu_file, sizeof comm.menu_file)) {
        show_error_box(txt_menu_bad_name);
    } else {
        // With the folder held, another session's save in progress is not
        // taken for an interrupted one. The file is marked before it is read:
        // should another session save in between, the next save here is
        // refused rather than undoing theirs.
        bool held = dos_hold_directory();
        safe_recover(comm.menu_file, menu_kind);
        mark_file(comm.menu_file, &menu_program.menu_mark);
        if (held) dos_release_directory();
        if (menu_program.menu_mark.length == -1) {
            menu_default();
            // A locked menu that is missing is shown, not made. Should
            // another session make it at the same moment, theirs is read.
            if (!pc_menus_locked() && !menu_save() && menu_program.changed_elsewhere) {
                menu_program.changed_elsewhere = 0;
                mark_file(comm.menu_file, &menu_program.menu_mark);
                load_existing();
            }
        } else {
            load_existing();
        }
    }
    keep_menu_colours();
    apply_menu_colours();
}

bool menu_save() { return menu_write(menu, comm.menu_file, &menu_program.menu_mark); }

bool menu_write(const MenuFile& image, const char* name, FileMark* mark) {
    if (!is_bare_name(name, sizeof comm.menu_file)) {
        show_error_box(txt_menu_bad_name);
        return false;
    }
    // A file found damaged when this menu was read is set aside by the save.
    bool damaged = damaged_menu[0] && rt_strcmp(damaged_menu, name) == 0;
    char kept[13];
    int16_t result =
        save_marked(name, menu_kind, &image, mark, damaged ? damaged_menu_length : -1, kept);
    if (damaged && result == SAVE_OK) damaged_menu[0] = 0;
    if (damaged && kept[0]) show_kept_box(txt_menu_damaged_kept, kept);
    // Said once the caller has taken its change back (menu_loop).
    if (result == SAVE_CHANGED_ELSEWHERE) menu_program.changed_elsewhere = 1;
    if (result == SAVE_CANNOT_CREATE) show_error_box(txt_menu_open_write);
    if (result == SAVE_WRITE_FAILED) show_error_box(txt_menu_write);
    return result == SAVE_OK;
}
