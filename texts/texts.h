// Every Norwegian screen text of both programs. texts.cpp is kept in UTF-8; the
// build converts it to code page 865, so the programs see the PC's bytes.
#pragma once

// ---- shared by both programs ----
extern const char txt_no_memory[];         // "For lite minne tilgjengelig.\r\n"
extern const char txt_error_title[];       // " Feil "
extern const char txt_error_format[];      // "%s.  Trykk ESC"
extern const char txt_version[];           // "v1.7.1"
extern const char txt_yes[];               // "Ja " (yes/no field, three columns)
extern const char txt_no[];                // "Nei"
// ---- menu program: core ----
extern const char txt_need_launcher[];       // no launcher block: the refusal
extern const char txt_press_key_line[];      // the prompt on the last row, 43 characters
extern const char txt_closing_quit[];        // after Alt+X
extern const char txt_closing_shell[];       // after F10
extern const char txt_menu_header[];         // header of a menu file, "%c" for 1Ah
extern const char txt_main_heading[];        // heading of a new main menu
extern const char txt_title[];               // the title line, "%s" for the version
extern const char txt_key_help_1[];          // 77 characters each
extern const char txt_key_help_2[];
extern const char txt_running[];             // the line naming a command the menu runs itself
// Error box messages (at most 53 characters).
extern const char txt_launcher_failed[];
extern const char txt_menu_open_read[];
extern const char txt_menu_read[];
extern const char txt_menu_open_write[];
extern const char txt_menu_write[];
extern const char txt_menu_bad_name[];
extern const char txt_no_free_submenu[];
// The colour dialog.
extern const char txt_colours_title[];
extern const char txt_colours_keys[];
extern const char txt_colours_esc[];
extern const char* const txt_colours_labels[5];
// ---- menu program: editing and settings ----
// ---- menu program: information screens ----
// ---- configuration program ----
extern const char txt_config_banner[];          // "VAKOINST %s  --  ..." (version), CR LF LF
extern const char txt_config_aborted_by_user[];  // closing message after ESC
extern const char txt_config_aborted_by_error[]; // closing message after a failure
extern const char txt_config_summary_menu[];     // "Vakomain.exe : %c:%s"
extern const char txt_config_summary_menu_name[];  // "VAKOMAIN.EXE\r\n"
extern const char txt_config_summary_command[];  // "Command.com  : %s\r\n"
extern const char txt_config_title[];            // dialog window title
extern const char* const txt_config_help[8];     // help lines, 58 characters each
extern const char txt_config_esc_hint[];
extern const char txt_config_label_drive[];
extern const char txt_config_label_directory[];
extern const char txt_config_label_command[];
// Error box messages (at most 42 characters, so the box fits the screen).
extern const char txt_config_launcher_missing[];
extern const char txt_config_launcher_read_only[];
extern const char txt_config_menu_program_missing[];
extern const char txt_config_launcher_too_short[];
extern const char txt_config_open_failed[];
extern const char txt_config_write_failed[];
extern const char txt_config_directory_too_long[];
