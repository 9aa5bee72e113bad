// The menu program's static state, all of it in one value. Its fresh start is
// all zero, so the value lies in .bss and a reset is one assignment. The
// modules reach their parts by the names below, which are fixed aliases of the
// members (no load through a pointer).
#pragma once
#include <stdint.h>

#include "menu/core/launcher.h"
#include "menu/core/menu_file.h"
#include "menu/core/records.h"
#include "menu/core/shared_file.h"
#include "pc/pc.h"

struct MenuProgramState {
    // The memory overview's table, filled only while it is shown. First: at a
    // later offset the overview's DOS code came out 38 bytes larger.
    MemoryEntry memory_table[MEMORY_TABLE_SIZE];

    // The launcher's block: the program's copy and where it lies.
    CommBlock comm;
    int16_t exit_mode;  // EXIT_QUIT at start
    FarPtr launcher_block;

    // The menu images and names.
    MenuFile menu;          // the menu on screen
    MenuFile scratch_menu;  // the item editor's second image
    char heading_seed[77];
    char submenu_name[15];
    int16_t screen_drawn;

    // The screen mode at start, and the colours of the menu and the dialogs
    // (all set by set_palette).
    int16_t saved_mode;
    int16_t frame_attr, item_attr, heading_attr, topline_attr, highlight_attr;
    int16_t dialog_frame_attr, dialog_fill_attr, info_frame_attr, info_fill_attr;
    int16_t error_frame_attr, error_fill_attr, input_attr, label_attr, info_highlight_attr;
    // frame, items, heading, top and bottom text: the colours a new menu gets.
    uint16_t new_menu_colours[4];

    // vako.cfg and the F6 dialog's working copy (kept here, off the stack).
    Settings settings;
    Settings settings_work;

    // The clock on the menu screen and the idle count towards the blanker.
    uint16_t idle_seconds;
    int16_t clock_drawn;  // 0: draw all of it at the next second
    DosTime shown_time;   // the time and date last drawn
    DosDate shown_date;

    // The copies of the menu file and vako.cfg this run read (another session
    // may change either), and whether a save found the file changed.
    FileMark menu_mark;
    FileMark settings_mark;
    int16_t changed_elsewhere;

    // Files found damaged when read, of a length no file of their kind has:
    // the next save sets them aside (safe_save_over_damaged). damaged_menu
    // names the menu's file; empty when the menu on screen was read soundly.
    char damaged_menu[13];
    int32_t damaged_menu_length;
    int16_t damaged_settings;
    int32_t damaged_settings_length;
};

extern MenuProgramState menu_program;

inline constexpr CommBlock& comm = menu_program.comm;
inline constexpr int16_t& exit_mode = menu_program.exit_mode;
inline constexpr MenuFile& menu = menu_program.menu;
inline constexpr MenuFile& scratch_menu = menu_program.scratch_menu;
inline constexpr auto& heading_seed = menu_program.heading_seed;
inline constexpr int16_t& screen_drawn = menu_program.screen_drawn;
inline constexpr int16_t& saved_mode = menu_program.saved_mode;
inline constexpr int16_t& frame_attr = menu_program.frame_attr;
inline constexpr int16_t& item_attr = menu_program.item_attr;
inline constexpr int16_t& heading_attr = menu_program.heading_attr;
inline constexpr int16_t& topline_attr = menu_program.topline_attr;
inline constexpr int16_t& highlight_attr = menu_program.highlight_attr;
inline constexpr int16_t& dialog_frame_attr = menu_program.dialog_frame_attr;
inline constexpr int16_t& dialog_fill_attr = menu_program.dialog_fill_attr;
inline constexpr int16_t& info_frame_attr = menu_program.info_frame_attr;
inline constexpr int16_t& info_fill_attr = menu_program.info_fill_attr;
inline constexpr int16_t& error_frame_attr = menu_program.error_frame_attr;
inline constexpr int16_t& error_fill_attr = menu_program.error_fill_attr;
inline constexpr int16_t& input_attr = menu_program.input_attr;
inline constexpr int16_t& label_attr = menu_program.label_attr;
inline constexpr int16_t& info_highlight_attr = menu_program.info_highlight_attr;
inline constexpr auto& new_menu_colours = menu_program.new_menu_colours;
inline constexpr Settings& settings = menu_program.settings;
inline constexpr uint16_t& idle_seconds = menu_program.idle_seconds;
inline constexpr int16_t& clock_drawn = menu_program.clock_drawn;
inline constexpr auto& damaged_menu = menu_program.damaged_menu;
inline constexpr int32_t& damaged_menu_length = menu_program.damaged_menu_length;
inline constexpr int16_t& damaged_settings = menu_program.damaged_settings;
inline constexpr int32_t& damaged_settings_length = menu_program.damaged_settings_length;
