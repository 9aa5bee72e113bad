// Every file operation of every load and save path of both programs made to
// fail in turn on the simulated PC: the message each gives in its error box,
// and what is on disk afterwards. A save never loses the file already there,
// not even one whose name is that of a save's own temporary file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "config/launcher_config.h"
#include "config/vakoinst.h"
#include "menu/core/launcher.h"
#include "menu/core/menu_state.h"
#include "menu/core/records.h"
#include "menu/edit/settings.h"
#include "menu/main/vakomain.h"
#include "tests/support/builders.h"
#include "tests/support/folder.h"
#include "tests/support/host_files.h"
#include "tests/support/screens.h"
#include "tests/support/sim_run.h"
#include "pc/sim/sim.h"
#include "texts/texts.h"

namespace {

// ---- Starting folders ------------------------------------------------------

MenuFile main_menu() {
    MenuFile m = empty_menu("H O V E D M E N Y");
    set_item(&m, 0, "Tekst", "C:\\TEKST", "wp", 0);
    set_submenu(&m, 1, "Spill", "VAKO0001.VKO");
    return m;
}

void empty(SimFolder&) {}

void menus(SimFolder& f) {
    f.put("VAKO0000.VKO", menu_bytes(main_menu()));
    f.put("VAKO0001.VKO", menu_bytes(empty_menu("SPILL")));
}

void read_only_menus(SimFolder& f) {
    menus(f);
    f.put("VAKO0000.VKO", menu_bytes(main_menu()), true);
}

void old_layout_menu(SimFolder& f) {
    std::string old(2217, '\0');
    std::memcpy(&old[32], "GAMMEL", 6);
    f.put("VAKO0000.VKO", old);
}

void menus_and_settings(SimFolder& f) {
    menus(f);
    put_settings(f, 3);
}

void menus_and_read_only_settings(SimFolder& f) {
    menus_and_settings(f);
    std::string bytes = f.state().at("VAKO.CFG").bytes;
    f.put("VAKO.CFG", bytes, true);
}

// Item B's submenu is named like the temporary files of a save (the same base
// name with the extension $$$ for the new image, $$O for the old file).
template <const char* name>
void submenu_named(SimFolder& f) {
    MenuFile m = main_menu();
    std::memset(m.items[1].submenu_file, 0, sizeof m.items[1].submenu_file);
    std::strcpy(m.items[1].submenu_file, name);
    f.put("VAKO0000.VKO", menu_bytes(m));
    f.put(name, menu_bytes(empty_menu("SPILL")));
}
const char new_image_name[] = "VAKO0001.$$$", old_file_name[] = "VAKO0001.$$O";

void launcher(SimFolder& f) { put_launcher(f, 300); }

// Item B names a file that is no menu: VAKO.COM, longer than a menu file, so
// that it loads without a box and only the save can refuse it.
void submenu_is_the_launcher(SimFolder& f) {
    MenuFile m = main_menu();
    std::memset(m.items[1].submenu_file, 0, sizeof m.items[1].submenu_file);
    std::strcpy(m.items[1].submenu_file, "VAKO.COM");
    f.put("VAKO0000.VKO", menu_bytes(m));
    put_launcher(f, 3000);
}

// A folder holds the main menu's name.
void main_menu_folder(SimFolder& f) { mkdir((f.dir() + "/VAKO0000.VKO").c_str(), 0755); }
// A link to a device holds it: never read, so never found damaged either.
void main_menu_device_link(SimFolder& f) {
    ASSERT_EQ(symlink("/dev/null", (f.dir() + "/VAKO0000.VKO").c_str()), 0);
}

// vako.cfg of another length than the settings' own (its first two bytes: 3 minutes).
void short_settings(SimFolder& f) {
    menus_and_settings(f);
    f.put("VAKO.CFG", f.state().at("VAKO.CFG").bytes.substr(0, 2));
}

// The main menu too short for any layout, as a write cut short leaves it; with
// an earlier kept copy beside it, which the next one must not take the place of.
void damaged_main_menu(SimFolder& f) {
    menus(f);
    f.put("VAKO0000.VKO", menu_bytes(main_menu()).substr(0, 700));
}
void damaged_main_menu_kept_before(SimFolder& f) {
    damaged_main_menu(f);
    f.put("VAKO0000.SKD", "older damaged bytes");
}

// Item B names the launcher, shorter than a menu file: its load fails, yet it
// holds no menu's name, so no save sets it aside.
void submenu_is_a_short_launcher(SimFolder& f) {
    submenu_is_the_launcher(f);
    put_launcher(f, 300);
}

// A save cut short before its last rename: the old file moved aside, the new
// image under its temporary name, whole (heading NY) or not.
void cut_short(SimFolder& f, const std::string& new_image) {
    f.put("VAKO0000.$$O", menu_bytes(main_menu()));
    f.put("VAKO0000.$$$", new_image);
    f.put("VAKO0001.VKO", menu_bytes(empty_menu("SPILL")));
}
void cut_short_new_whole(SimFolder& f) {
    MenuFile m = main_menu();
    std::strcpy(m.heading, "NY");
    cut_short(f, menu_bytes(m));
}
void cut_short_new_partial(SimFolder& f) { cut_short(f, menu_bytes(main_menu()).substr(0, 1000)); }
void cut_short_settings(SimFolder& f) {
    menus(f);
    put_settings(f, 5);
    f.put("VAKO.$$$", f.state().at("VAKO.CFG").bytes);
    put_settings(f, 3);
    f.put("VAKO.$$O", f.state().at("VAKO.CFG").bytes);
    std::remove((f.dir() + "/VAKO.CFG").c_str());
}

// ---- Key scripts -------------------------------------------------------------

const char load[] = "snap box\nkey Esc\nkey AltX\n";
const char save_heading[] = "key F4\ntype NY\nkey Enter\nsnap box\nkey Esc\nkey AltX\n";
const char save_submenu_heading[] =
    "key B\nkey F4\ntype NY\nkey Enter\nsnap box\nkey Esc\nkey Esc\nkey AltX\n";
const char show_settings[] = "key F6\nsnap box\nkey Esc\nkey AltX\n";
// After the save, the dialog again: it shows what is in memory.
const char save_settings[] =
    "key F6\ntype 5\nkey PgDn\nsnap box\nkey Esc\nkey F6\nsnap again\nkey Esc\nkey AltX\n";
// Item A becomes a submenu: VAKO0002.VKO, since 0000 and 0001 are taken.
const char new_submenu[] = "key F2\ntype Ny\nkey Enter\nkey J\nsnap box\nkey Esc\nkey AltX\n";
const char delete_submenu[] = "key Down\nkey F3\nkey J\nsnap box\nkey Esc\nkey AltX\n";
// The load's box first, then the save's.
const char load_then_save_heading[] =
    "snap box\nkey Esc\nkey F4\ntype NY\nkey Enter\nsnap again\nkey Esc\nkey AltX\n";
// After each failed save the screen again: it shows what is on disk.
const char heading_then_look[] =
    "key F4\ntype NY\nkey Enter\nsnap box\nkey Esc\nsnap after\nkey AltX\n";
const char new_submenu_then_look[] =
    "key F2\ntype Ny\nkey Enter\nkey J\nsnap box\nkey Esc\nsnap after\nkey AltX\n";
const char delete_submenu_then_look[] =
    "key Down\nkey F3\nkey J\nsnap box\nkey Esc\nsnap after\nkey AltX\n";
// A second run after a damaged file was replaced: a plain save, no box.
const char save_heading_again[] = "key F4\ntype TO\nkey Enter\nsnap after\nkey AltX\n";
const char save_settings_again[] = "key F6\ntype 7\nkey PgDn\nsnap after\nkey AltX\n";
const char enter_submenu_then_save_heading[] =
    "key B\nkey Esc\nkey F4\ntype NY\nkey Enter\nsnap box\nkey Esc\nkey Esc\nkey AltX\n";
const char confirm_config[] = "key PgDn\nsnap box\nkey Esc\n";
const char patch_keys[] = "snap box\nkey Esc\n";

// The patch alone, with the defaults the dialog starts from: its open, stamp,
// write and close can then fail apart from the checks' own open.
vakoinst::LauncherConfig default_block() {
    vakoinst::LauncherConfig b;
    std::memset(&b, 0, sizeof b);
    b.menu_drive = 2;
    std::strcpy(b.menu_directory, "\\VAKO");
    std::strcpy(b.command_interpreter, "C:\\COMMAND.COM");
    return b;
}

int patch_only() {
    vakoinst::setup_screen();
    vakoinst::LauncherConfig b = default_block();
    vakoinst::write_launcher_config(&b);
    return 0;
}

// ---- What must be on disk afterwards ------------------------------------------

enum class Then {
    unchanged,               // every file as it was, VAKO.COM's date and time too
    nothing_on_disk,         // the folder stays empty
    main_menu_built,         // VAKO0000.VKO, an empty main menu, and nothing else
    heading_saved,           // VAKO0000.VKO holds the heading NY
    settings_saved,          // vako.cfg holds 5 minutes
    submenu_created,         // item A names VAKO0002.VKO, which holds N Y
    item_deleted_file_kept,  // item B is free; VAKO0001.VKO is still there
    item_deleted_file_gone,  // item B is free; VAKO0001.VKO is gone
    launcher_patched,        // the block in VAKO.COM, its date and time kept
    launcher_patched_stamp_moved,
    launcher_partly_patched,  // the first 10 bytes of the block written, date kept
    main_menu_folder_kept,    // VAKO0000.VKO is still a folder, and nothing was added
    main_menu_link_kept,      // VAKO0000.VKO is still the link, and nothing was added
    recovered_new,            // VAKO0000.VKO holds the heading NY; no temporary file is left
    recovered_old,            // VAKO0000.VKO is the old main menu; its aside copy is gone
    settings_recovered,       // vako.cfg holds 5 minutes; no temporary file is left
    // The damaged file's bytes under the kept name, its own name saved anew
    // (heading NY, or 5 minutes); after the second run (heading TO, or 7
    // minutes) the kept file is as the first left it and no box was shown.
    damaged_menu_replaced,
    damaged_settings_replaced,
};

struct FaultCase {
    const char* name;
    void (*setup)(SimFolder&);
    const char* keys;
    FileFault fault;
    const char* message = nullptr;  // in the first error box; null: no box at all
    Then then = Then::unchanged;
    int (*entry)() = nullptr;           // null: VAKOMAIN
    const char* shown = nullptr;        // on the screen at the last snap, when set
    const char* kept = nullptr;         // damaged_*_replaced: where the damaged bytes go
    const char* second_keys = nullptr;  // a second run on what the first left
};

// Readable names in the test output instead of the bytes of the record.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

const int always = -1, once = 1;
const long fails = -1;  // a read or write that fails outright
int (*const vakoinst_main)() = vakoinst::vakoinst_main;

// A file operation nobody makes: the path as it runs without faults.
const FileFault no_fault = {FileOp::open, "NOSUCH.XYZ", 0, always};

const FaultCase cases[] = {
    // Loading the main menu at start-up.
    {.name = "load_without_fault", .setup = menus, .keys = load, .fault = no_fault},
    {.name = "load_open_fails",
     .setup = menus,
     .keys = load,
     .fault = {FileOp::open, "VAKO0000.VKO", 0, always},
     .message = txt_menu_open_read},
    {.name = "load_read_fails",
     .setup = menus,
     .keys = load,
     .fault = {FileOp::read, "VAKO0000.VKO", fails, always},
     .message = txt_menu_read},
    {.name = "load_read_short",
     .setup = menus,
     .keys = load,
     .fault = {FileOp::read, "VAKO0000.VKO", 100, always},
     .message = txt_menu_read},
    {.name = "load_old_layout_read_short",
     .setup = old_layout_menu,
     .keys = load,
     .fault = {FileOp::read, "", 1000, always},
     .message = txt_menu_read},
    {.name = "load_close_fails",
     .setup = menus,
     .keys = load,
     .fault = {FileOp::close, "VAKO0000.VKO", 0, always}},

    // Building the missing main menu.
    {.name = "build_without_fault",
     .setup = empty,
     .keys = load,
     .fault = no_fault,
     .then = Then::main_menu_built},
    {.name = "build_create_fails",
     .setup = empty,
     .keys = load,
     .fault = {FileOp::create, "", 0, always},
     .message = txt_menu_open_write,
     .then = Then::nothing_on_disk},
    {.name = "build_disk_full_at_once",
     .setup = empty,
     .keys = load,
     .fault = {FileOp::write, "", 0, always},
     .message = txt_menu_write,
     .then = Then::nothing_on_disk},
    {.name = "build_disk_full_at_last_byte",
     .setup = empty,
     .keys = load,
     .fault = {FileOp::write, "", 2530, always},
     .message = txt_menu_write,
     .then = Then::nothing_on_disk},
    {.name = "build_write_fails",
     .setup = empty,
     .keys = load,
     .fault = {FileOp::write, "", fails, always},
     .message = txt_menu_write,
     .then = Then::nothing_on_disk},
    {.name = "build_close_fails",
     .setup = empty,
     .keys = load,
     .fault = {FileOp::close, "", 0, always},
     .message = txt_menu_write,
     .then = Then::nothing_on_disk},
    {.name = "build_rename_fails",
     .setup = empty,
     .keys = load,
     .fault = {FileOp::rename, "", 0, always},
     .message = txt_menu_write,
     .then = Then::nothing_on_disk},

    // Saving over the menu on disk (F4, a new heading).
    {.name = "save_without_fault",
     .setup = menus,
     .keys = save_heading,
     .fault = no_fault,
     .then = Then::heading_saved},
    {.name = "save_read_only_without_fault",
     .setup = read_only_menus,
     .keys = save_heading,
     .fault = no_fault,
     .then = Then::heading_saved},
    {.name = "save_create_fails",
     .setup = menus,
     .keys = save_heading,
     .fault = {FileOp::create, "", 0, always},
     .message = txt_menu_open_write},
    {.name = "save_disk_full_after_1000",
     .setup = menus,
     .keys = save_heading,
     .fault = {FileOp::write, "", 1000, always},
     .message = txt_menu_write},
    {.name = "save_write_fails",
     .setup = menus,
     .keys = save_heading,
     .fault = {FileOp::write, "", fails, always},
     .message = txt_menu_write},
    {.name = "save_close_fails",
     .setup = menus,
     .keys = save_heading,
     .fault = {FileOp::close, "", 0, always},
     .message = txt_menu_write},
    {.name = "save_attribute_change_fails",
     .setup = read_only_menus,
     .keys = save_heading,
     .fault = {FileOp::set_attr, "", 0, always},
     .message = txt_menu_open_write},
    {.name = "save_old_file_not_moved_aside",
     .setup = menus,
     .keys = save_heading,
     .fault = {FileOp::rename, "VAKO0000.VKO", 0, once},
     .message = txt_menu_open_write},
    // The new image is written under the same base name with the extension $$$.
    {.name = "save_new_file_not_put_in_place",
     .setup = menus,
     .keys = save_heading,
     .fault = {FileOp::rename, "VAKO0000.$$$", 0, always},
     .message = txt_menu_write},
    {.name = "save_every_rename_fails",
     .setup = menus,
     .keys = save_heading,
     .fault = {FileOp::rename, "", 0, always},
     .message = txt_menu_open_write},
    {.name = "save_every_delete_fails",
     .setup = menus,
     .keys = save_heading,
     .fault = {FileOp::remove, "", 0, always},
     .then = Then::heading_saved},
    // A file under a save's own temporary name would be taken for a leftover.
    {.name = "save_under_the_new_image_name",
     .setup = submenu_named<new_image_name>,
     .keys = save_submenu_heading,
     .fault = no_fault,
     .message = txt_menu_open_write},
    {.name = "save_under_the_old_file_name",
     .setup = submenu_named<old_file_name>,
     .keys = save_submenu_heading,
     .fault = no_fault,
     .message = txt_menu_open_write},

    // A failed save takes the edit back: the screen shows what is on disk.
    {.name = "save_fails_heading_comes_back",
     .setup = menus,
     .keys = heading_then_look,
     .fault = {FileOp::create, "", 0, always},
     .message = txt_menu_open_write,
     .shown = "H O V E D M E N Y"},
    {.name = "save_fails_item_comes_back",
     .setup = menus,
     .keys = new_submenu_then_look,
     .fault = {FileOp::rename, "VAKO0000.$$$", 0, always},
     .message = txt_menu_write,
     .shown = "A -  Tekst"},
    {.name = "save_fails_deleted_item_comes_back",
     .setup = menus,
     .keys = delete_submenu_then_look,
     .fault = {FileOp::write, "VAKO0000.$$$", 100, always},
     .message = txt_menu_write,
     .shown = "B -  Spill"},

    // Only a menu file is replaced: anything else under the name stays as it is.
    {.name = "save_over_a_file_of_another_length",
     .setup = submenu_is_the_launcher,
     .keys = save_submenu_heading,
     .fault = no_fault,
     .message = txt_menu_open_write},
    {.name = "save_over_a_folder",
     .setup = main_menu_folder,
     .keys = load_then_save_heading,
     .fault = no_fault,
     .message = txt_menu_open_read,
     .then = Then::main_menu_folder_kept,
     .shown = txt_menu_open_write},
    {.name = "save_over_a_link_to_a_device",
     .setup = main_menu_device_link,
     .keys = load_then_save_heading,
     .fault = no_fault,
     .message = txt_menu_open_read,
     .then = Then::main_menu_link_kept,
     .shown = txt_menu_open_write},
    {.name = "save_over_a_short_file_of_no_menu_name",
     .setup = submenu_is_a_short_launcher,
     .keys = enter_submenu_then_save_heading,
     .fault = no_fault,
     .message = txt_menu_open_write},

    // A file found damaged when read is set aside by the next save, and the
    // user told once where its bytes are.
    {.name = "damaged_menu_replaced_bytes_kept",
     .setup = damaged_main_menu,
     .keys = load_then_save_heading,
     .fault = no_fault,
     .message = txt_menu_read,
     .then = Then::damaged_menu_replaced,
     .shown = "Skadet menyfil flyttet til VAKO0000.SKD.  Trykk ESC",
     .kept = "VAKO0000.SKD",
     .second_keys = save_heading_again},
    {.name = "damaged_menu_beside_an_earlier_kept_copy",
     .setup = damaged_main_menu_kept_before,
     .keys = load_then_save_heading,
     .fault = no_fault,
     .message = txt_menu_read,
     .then = Then::damaged_menu_replaced,
     .shown = "Skadet menyfil flyttet til VAKO0000.SK1.  Trykk ESC",
     .kept = "VAKO0000.SK1",
     .second_keys = save_heading_again},
    {.name = "damaged_menu_save_fails_file_stays",
     .setup = damaged_main_menu,
     .keys = load_then_save_heading,
     .fault = {FileOp::create, "", 0, always},
     .message = txt_menu_read,
     .shown = txt_menu_open_write},
    {.name = "damaged_settings_replaced_bytes_kept",
     .setup = short_settings,
     .keys = save_settings,
     .fault = no_fault,
     .message = "Skadet konfigurasjonsfil flyttet til VAKO.SKD",
     .then = Then::damaged_settings_replaced,
     .shown = "[  5]",
     .kept = "VAKO.SKD",
     .second_keys = save_settings_again},

    // Cut short before the last rename: a whole new image is the later copy.
    {.name = "cut_short_new_image_whole",
     .setup = cut_short_new_whole,
     .keys = load,
     .fault = no_fault,
     .then = Then::recovered_new},
    {.name = "cut_short_new_image_partial",
     .setup = cut_short_new_partial,
     .keys = load,
     .fault = no_fault,
     .then = Then::recovered_old},
    {.name = "cut_short_new_image_not_put_in_place",
     .setup = cut_short_new_whole,
     .keys = load,
     .fault = {FileOp::rename, "VAKO0000.$$$", 0, always},
     .then = Then::recovered_old},
    {.name = "cut_short_settings",
     .setup = cut_short_settings,
     .keys = show_settings,
     .fault = no_fault,
     .then = Then::settings_recovered,
     .shown = "[  5]"},

    // vako.cfg: loaded at start-up (shown by F6), saved by F6.
    {.name = "settings_load_open_fails",
     .setup = menus_and_settings,
     .keys = show_settings,
     .fault = {FileOp::open, "VAKO.CFG", 0, always},
     .shown = "[ 10]"},
    {.name = "settings_load_read_fails",
     .setup = menus_and_settings,
     .keys = show_settings,
     .fault = {FileOp::read, "VAKO.CFG", fails, always},
     .shown = "[  0]"},
    {.name = "settings_load_read_short",
     .setup = menus_and_settings,
     .keys = show_settings,
     .fault = {FileOp::read, "VAKO.CFG", 2, always},
     .shown = "[  3]"},
    {.name = "settings_save_without_fault",
     .setup = menus_and_settings,
     .keys = save_settings,
     .fault = no_fault,
     .then = Then::settings_saved,
     .shown = "[  5]"},
    {.name = "settings_save_create_fails",
     .setup = menus_and_settings,
     .keys = save_settings,
     .fault = {FileOp::create, "", 0, always},
     .message = txt_cfg_open_failed,
     .shown = "[  3]"},
    {.name = "settings_save_disk_full_after_100",
     .setup = menus_and_settings,
     .keys = save_settings,
     .fault = {FileOp::write, "", 100, always},
     .message = txt_cfg_write_failed,
     .shown = "[  3]"},
    {.name = "settings_save_close_fails",
     .setup = menus_and_settings,
     .keys = save_settings,
     .fault = {FileOp::close, "", 0, always},
     .message = txt_cfg_write_failed,
     .shown = "[  3]"},
    {.name = "settings_save_old_file_not_moved_aside",
     .setup = menus_and_settings,
     .keys = save_settings,
     .fault = {FileOp::rename, "VAKO.CFG", 0, once},
     .message = txt_cfg_open_failed,
     .shown = "[  3]"},
    {.name = "settings_save_new_file_not_put_in_place",
     .setup = menus_and_settings,
     .keys = save_settings,
     .fault = {FileOp::rename, "VAKO.$$$", 0, always},
     .message = txt_cfg_write_failed,
     .shown = "[  3]"},
    {.name = "settings_save_attribute_change_fails",
     .setup = menus_and_read_only_settings,
     .keys = save_settings,
     .fault = {FileOp::set_attr, "", 0, always},
     .message = txt_cfg_open_failed,
     .shown = "[  3]"},

    // A new submenu file (F2: item A becomes a submenu), then the menu on screen.
    {.name = "new_submenu_without_fault",
     .setup = menus,
     .keys = new_submenu,
     .fault = no_fault,
     .then = Then::submenu_created},
    {.name = "new_submenu_create_fails",
     .setup = menus,
     .keys = new_submenu,
     .fault = {FileOp::create, "", 0, once},
     .message = txt_menu_open_write},
    {.name = "new_submenu_disk_full",
     .setup = menus,
     .keys = new_submenu,
     .fault = {FileOp::write, "", 0, once},
     .message = txt_menu_write},

    // Deleting a submenu item (F3 on item B) and its file.
    {.name = "delete_submenu_without_fault",
     .setup = menus,
     .keys = delete_submenu,
     .fault = no_fault,
     .then = Then::item_deleted_file_gone},
    {.name = "delete_submenu_file_delete_fails",
     .setup = menus,
     .keys = delete_submenu,
     .fault = {FileOp::remove, "VAKO0001.VKO", 0, always},
     .then = Then::item_deleted_file_kept},
    {.name = "delete_submenu_check_cannot_open",
     .setup = menus,
     .keys = delete_submenu,
     .fault = {FileOp::open, "VAKO0001.VKO", 0, always},
     .then = Then::item_deleted_file_gone},

    // VAKOINST: the checks before the dialog.
    {.name = "config_without_fault",
     .setup = launcher,
     .keys = confirm_config,
     .fault = no_fault,
     .then = Then::launcher_patched,
     .entry = vakoinst_main},
    {.name = "config_launcher_attributes_fail",
     .setup = launcher,
     .keys = confirm_config,
     .fault = {FileOp::get_attr, "VAKO.COM", 0, always},
     .message = txt_config_launcher_missing,
     .entry = vakoinst_main},
    {.name = "config_menu_program_attributes_fail",
     .setup = launcher,
     .keys = confirm_config,
     .fault = {FileOp::get_attr, "VAKOMAIN.EXE", 0, always},
     .message = txt_config_menu_program_missing,
     .entry = vakoinst_main},
    {.name = "config_check_open_fails",
     .setup = launcher,
     .keys = confirm_config,
     .fault = {FileOp::open, "VAKO.COM", 0, once},
     .message = txt_config_open_failed,
     .entry = vakoinst_main},

    // VAKOINST: the patch of VAKO.COM.
    {.name = "patch_open_fails",
     .setup = launcher,
     .keys = patch_keys,
     .fault = {FileOp::open, "VAKO.COM", 0, always},
     .message = txt_config_open_failed,
     .entry = patch_only},
    {.name = "patch_disk_full_after_10",
     .setup = launcher,
     .keys = patch_keys,
     .fault = {FileOp::write, "VAKO.COM", 10, always},
     .message = txt_config_write_failed,
     .then = Then::launcher_partly_patched,
     .entry = patch_only},
    {.name = "patch_write_fails",
     .setup = launcher,
     .keys = patch_keys,
     .fault = {FileOp::write, "VAKO.COM", fails, always},
     .message = txt_config_write_failed,
     .entry = patch_only},
    {.name = "patch_close_fails",
     .setup = launcher,
     .keys = patch_keys,
     .fault = {FileOp::close, "VAKO.COM", 0, always},
     .message = txt_config_write_failed,
     .then = Then::launcher_patched,
     .entry = patch_only},
    // Without the stamp read or written back, the date is what DOS gave the write.
    {.name = "patch_stamp_read_fails",
     .setup = launcher,
     .keys = patch_keys,
     .fault = {FileOp::get_stamp, "", 0, always},
     .then = Then::launcher_patched_stamp_moved,
     .entry = patch_only},
    {.name = "patch_stamp_write_fails",
     .setup = launcher,
     .keys = patch_keys,
     .fault = {FileOp::set_stamp, "", 0, always},
     .then = Then::launcher_patched_stamp_moved,
     .entry = patch_only},
};

// ---- The run -------------------------------------------------------------------

bool same_files(const FolderState& a, const FolderState& b) {
    if (a.size() != b.size()) return false;
    for (const auto& [name, file] : a) {
        auto other = b.find(name);
        if (other == b.end() || other->second.bytes != file.bytes ||
            other->second.read_only != file.read_only)
            return false;
    }
    return true;
}

std::string listing(const FolderState& files) {
    std::string out;
    for (const auto& [name, file] : files)
        out += " " + name + " (" + std::to_string(file.bytes.size()) + ")";
    return out.empty() ? " nothing" : out;
}

// A copy of a menu file's image (packed fields read by value: EXPECT with +x).
std::unique_ptr<MenuFile> as_menu(const FolderState& files, const std::string& name) {
    auto f = files.find(name);
    if (f == files.end() || f->second.bytes.size() != sizeof(MenuFile)) return nullptr;
    auto m = std::make_unique<MenuFile>();
    std::memcpy(m.get(), f->second.bytes.data(), sizeof(MenuFile));
    return m;
}

// Both programs' state fresh for each run.
void reset_programs() {
    vakomain_reset();
    vakoinst::vakoinst_reset();
}

class FaultTable : public SimRun, public ::testing::WithParamInterface<FaultCase> {
protected:
    void run_case(const FaultCase& c) {
        c.setup(folder);
        before = folder.state();
        stamp_before = folder.mtime("VAKO.COM");
        run_keys(c, c.keys, c.fault);
        after = folder.state();
        stamp_after = folder.mtime("VAKO.COM");
    }

    void run_keys(const FaultCase& c, const char* keys, const FileFault& fault) {
        options.dir = folder.dir();
        faults = {fault};
        screens.clear();
        status = run_entry(keys, c.entry ? c.entry : vakomain_main, reset_programs);
        for (const SimSnap& s : pc->snaps) screens.push_back(snap_text(s));
        sim_install(nullptr);
    }

    std::string first_box() const {
        for (const std::string& screen : screens)
            if (screen.find(".  Trykk ESC") != std::string::npos) return screen;
        return "";
    }

    SimFolder folder;
    FolderState before, after;
    long stamp_before = 0, stamp_after = 0;
    int status = -1;
    std::vector<std::string> screens;
};

// Files the run did not mean to change are as they were; a file it left
// beside them can only be a copy of an old one.
void expect_rest_kept(const FolderState& before, const FolderState& after,
                      std::initializer_list<const char*> changed) {
    for (const auto& [name, file] : after) {
        bool expected_change = false;
        for (const char* c : changed) expected_change |= name == c;
        if (expected_change) continue;
        auto old = before.find(name);
        if (old != before.end()) {
            EXPECT_EQ(old->second.bytes, file.bytes) << name << " changed";
            continue;
        }
        bool copy = false;
        for (const auto& [old_name, old_file] : before) copy |= old_file.bytes == file.bytes;
        EXPECT_TRUE(copy) << name << " appeared and holds no old file";
    }
    for (const auto& [name, file] : before) {
        bool expected_change = false;
        for (const char* c : changed) expected_change |= name == c;
        if (!expected_change) EXPECT_TRUE(after.count(name)) << name << " vanished";
    }
}

void expect_launcher(const FolderState& before, const FolderState& after, size_t written) {
    ASSERT_TRUE(after.count("VAKO.COM"));
    const std::string& old = before.at("VAKO.COM").bytes;
    const std::string& now = after.at("VAKO.COM").bytes;
    ASSERT_EQ(old.size(), now.size());
    vakoinst::LauncherConfig b = default_block();
    std::string expected = old;
    expected.replace(5, written, reinterpret_cast<const char*>(&b), written);
    EXPECT_EQ(expected, now);
    expect_rest_kept(before, after, {"VAKO.COM"});
}

// The menu's heading NY after the first run, TO after the second; vako.cfg 5
// minutes, then 7.
void expect_saved_over_damaged(const FolderState& files, const char* name, int run) {
    if (std::string(name) == "VAKO.CFG") {
        ASSERT_TRUE(files.count(name));
        ASSERT_EQ(files.at(name).bytes.size(), sizeof(Settings));
        EXPECT_EQ(files.at(name).bytes.substr(0, 2), std::string(run == 1 ? "\5" : "\7", 1) + '\0');
        return;
    }
    auto m = as_menu(files, name);
    ASSERT_NE(m, nullptr);
    EXPECT_STREQ(m->heading, run == 1 ? "NY" : "TO");
}

TEST_P(FaultTable, GivesItsMessageAndKeepsWhatIsOnDisk) {
    const FaultCase& c = GetParam();
    run_case(c);
    // VAKOINST ends with 1 after a failed check; every other run ends with 0.
    EXPECT_EQ(status, c.entry == vakoinst_main && c.message ? 1 : 0);

    std::string box = first_box();
    if (c.message)
        EXPECT_NE(box.find(std::string(c.message) + ".  Trykk ESC"), std::string::npos)
            << "expected the box for: " << c.message << "\n"
            << box;
    else EXPECT_EQ(box, "") << "no error box expected";
    if (c.shown) {
        ASSERT_FALSE(screens.empty());
        EXPECT_NE(screens.back().find(c.shown), std::string::npos) << screens.back();
    }

    SCOPED_TRACE("before:" + listing(before) + "\nafter:" + listing(after));
    switch (c.then) {
    case Then::unchanged:
        EXPECT_TRUE(same_files(before, after));
        EXPECT_EQ(stamp_before, stamp_after);
        break;
    case Then::nothing_on_disk: EXPECT_TRUE(after.empty()); break;
    case Then::main_menu_built: {
        EXPECT_EQ(after.size(), 1u);
        auto m = as_menu(after, "VAKO0000.VKO");
        ASSERT_NE(m, nullptr);
        EXPECT_STREQ(m->heading, "H O V E D M E N Y");
        break;
    }
    case Then::heading_saved: {
        auto m = as_menu(after, "VAKO0000.VKO");
        ASSERT_NE(m, nullptr);
        EXPECT_STREQ(m->heading, "NY");
        EXPECT_FALSE(after.at("VAKO0000.VKO").read_only);
        expect_rest_kept(before, after, {"VAKO0000.VKO"});
        break;
    }
    case Then::settings_saved: {
        ASSERT_TRUE(after.count("VAKO.CFG"));
        const std::string& cfg = after.at("VAKO.CFG").bytes;
        ASSERT_EQ(cfg.size(), sizeof(Settings));
        EXPECT_EQ(cfg[0], 5);
        EXPECT_EQ(cfg[1], 0);
        expect_rest_kept(before, after, {"VAKO.CFG"});
        break;
    }
    case Then::submenu_created: {
        auto m = as_menu(after, "VAKO0000.VKO");
        ASSERT_NE(m, nullptr);
        EXPECT_NE(+m->items[0].is_submenu, 0);
        EXPECT_STREQ(m->items[0].submenu_file, "VAKO0002.VKO");
        auto sub = as_menu(after, "VAKO0002.VKO");
        ASSERT_NE(sub, nullptr);
        EXPECT_STREQ(sub->heading, "N Y");
        expect_rest_kept(before, after, {"VAKO0000.VKO", "VAKO0002.VKO"});
        break;
    }
    case Then::item_deleted_file_kept:
    case Then::item_deleted_file_gone: {
        auto m = as_menu(after, "VAKO0000.VKO");
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->items[1].text[0], 0);
        EXPECT_EQ(m->items[1].letter, 'B');
        EXPECT_EQ(after.count("VAKO0001.VKO"), c.then == Then::item_deleted_file_kept ? 1u : 0u);
        expect_rest_kept(before, after, {"VAKO0000.VKO", "VAKO0001.VKO"});
        break;
    }
    case Then::launcher_patched:
        expect_launcher(before, after, sizeof(vakoinst::LauncherConfig));
        EXPECT_EQ(stamp_before, stamp_after);
        break;
    case Then::launcher_patched_stamp_moved:
        expect_launcher(before, after, sizeof(vakoinst::LauncherConfig));
        EXPECT_NE(stamp_before, stamp_after);
        break;
    case Then::launcher_partly_patched:
        expect_launcher(before, after, 10);
        EXPECT_EQ(stamp_before, stamp_after);
        break;
    case Then::main_menu_folder_kept:
    case Then::main_menu_link_kept: {
        struct stat st;
        EXPECT_EQ(lstat((folder.dir() + "/VAKO0000.VKO").c_str(), &st), 0);
        bool folder_kept = c.then == Then::main_menu_folder_kept;
        EXPECT_TRUE(folder_kept ? S_ISDIR(st.st_mode) : S_ISLNK(st.st_mode));
        EXPECT_TRUE(same_files(before, after));
        break;
    }
    case Then::recovered_new:
    case Then::recovered_old: {
        auto m = as_menu(after, "VAKO0000.VKO");
        ASSERT_NE(m, nullptr);
        EXPECT_STREQ(m->heading, c.then == Then::recovered_new ? "NY" : "H O V E D M E N Y");
        EXPECT_FALSE(after.count("VAKO0000.$$O"));
        if (c.then == Then::recovered_new) EXPECT_FALSE(after.count("VAKO0000.$$$"));
        EXPECT_EQ(after.at("VAKO0001.VKO").bytes, before.at("VAKO0001.VKO").bytes);
        break;
    }
    case Then::settings_recovered:
        ASSERT_TRUE(after.count("VAKO.CFG"));
        EXPECT_EQ(after.at("VAKO.CFG").bytes, before.at("VAKO.$$$").bytes);
        EXPECT_FALSE(after.count("VAKO.$$$"));
        EXPECT_FALSE(after.count("VAKO.$$O"));
        break;
    case Then::damaged_menu_replaced:
    case Then::damaged_settings_replaced: {
        bool is_menu = c.then == Then::damaged_menu_replaced;
        const char* name = is_menu ? "VAKO0000.VKO" : "VAKO.CFG";
        ASSERT_TRUE(after.count(c.kept));
        EXPECT_EQ(after.at(c.kept).bytes, before.at(name).bytes);
        expect_saved_over_damaged(after, name, 1);
        expect_rest_kept(before, after, {name, c.kept});

        SCOPED_TRACE("second run");
        FolderState first = after;
        run_keys(c, c.second_keys, no_fault);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(first_box(), "") << "the user is told once";
        FolderState second = folder.state();
        expect_saved_over_damaged(second, name, 2);
        expect_rest_kept(first, second, {name});
        break;
    }
    }
}

// ---- Case twins ------------------------------------------------------------

// Two host files whose names differ only in case: one of them stands for the
// DOS name (the upper-case one, else the first in byte order), is the one
// loaded and saved, and the other stays as it was. Each case runs twice, the
// first time with its fault, and the files on disk are checked after each.
struct TwinCase {
    const char* name;
    const char* chosen;  // host name of the file the programs use
    const char* twin;    // host name of the other one
    bool settings;       // vako.cfg twins, else the main menu's
    FileFault fault;     // in the first run
};

void PrintTo(const TwinCase& c, std::ostream* os) { *os << c.name; }

const TwinCase twin_cases[] = {
    {"menu_upper_and_lower", "VAKO0000.VKO", "vako0000.vko", false, no_fault},
    {"menu_neither_upper", "Vako0000.vko", "vako0000.VKO", false, no_fault},
    {"menu_rename_onto_name_fails",
     "VAKO0000.VKO",
     "vako0000.vko",
     false,
     {FileOp::rename, "VAKO0000.$$$", 0, once}},
    {"menu_moving_aside_fails",
     "VAKO0000.VKO",
     "Vako0000.Vko",
     false,
     {FileOp::rename, "VAKO0000.VKO", 0, once}},
    {"settings_upper_and_lower", "VAKO.CFG", "vako.cfg", true, no_fault},
    {"settings_rename_onto_name_fails",
     "VAKO.CFG",
     "vako.cfg",
     true,
     {FileOp::rename, "VAKO.$$$", 0, once}},
};

class CaseTwins : public SimRun, public ::testing::WithParamInterface<TwinCase> {
protected:
    // Every host file of the folder by its own name.
    std::map<std::string, std::string> host_files() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            files[entry.path().filename().string()] = read_host_file(entry.path().string());
        return files;
    }
    std::string settings_bytes(int minutes) const {
        Settings s = blanker_settings(minutes);
        return std::string(reinterpret_cast<const char*>(&s), sizeof s);
    }
};

TEST_P(CaseTwins, OneFileIsUsedAndTheOtherKept) {
    const TwinCase& c = GetParam();
    MenuFile twin_menu = empty_menu("TVILLING");
    std::string chosen_bytes = c.settings ? settings_bytes(3) : menu_bytes(main_menu());
    std::string twin_bytes = c.settings ? settings_bytes(7) : menu_bytes(twin_menu);
    if (c.settings) write_host_file((dir / "VAKO0000.VKO").string(), menu_bytes(main_menu()));
    write_host_file((dir / "VAKO0001.VKO").string(), menu_bytes(empty_menu("SPILL")));
    write_host_file((dir / c.chosen).string(), chosen_bytes);
    write_host_file((dir / c.twin).string(), twin_bytes);
    std::map<std::string, std::string> start = host_files();

    for (int run = 1; run <= 2; run++) {
        SCOPED_TRACE("run " + std::to_string(run));
        faults = {run == 1 ? c.fault : no_fault};
        bool fault = run == 1 && c.fault.name != no_fault.name;
        run_entry(c.settings ? save_settings : save_heading, vakomain_main, reset_programs);
        sim_install(nullptr);
        std::map<std::string, std::string> files = host_files();
        // Nothing beside the files that were there: no copy left over, none lost.
        std::vector<std::string> names, expected;
        for (const auto& [name, bytes] : files) names.push_back(name);
        for (const auto& [name, bytes] : start) expected.push_back(name);
        EXPECT_EQ(names, expected);
        EXPECT_EQ(files[c.twin], twin_bytes);
        const std::string& used = files[c.chosen];
        if (fault) {
            EXPECT_EQ(used, chosen_bytes);
        } else if (c.settings) {
            ASSERT_EQ(used.size(), sizeof(Settings));
            EXPECT_EQ(used[0], 5);
        } else {
            ASSERT_EQ(used.size(), sizeof(MenuFile));
            MenuFile m;
            std::memcpy(&m, used.data(), sizeof m);
            EXPECT_STREQ(m.heading, "NY");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachTwin, CaseTwins, ::testing::ValuesIn(twin_cases),
                         [](const ::testing::TestParamInfo<TwinCase>& info) {
                             return std::string(info.param.name);
                         });

INSTANTIATE_TEST_SUITE_P(EachFileOperation, FaultTable, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<FaultCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
