// Every screen text of both programs, in Norwegian (the default) and in
// English. texts.cpp is kept in UTF-8; the build converts it to code page 865,
// so the programs see the PC's bytes. Each txt_ name points at the text of the
// language a program has chosen at its start; the comments quote the
// Norwegian ones.
#pragma once
#include <stdint.h>

enum : uint8_t { TEXTS_NORWEGIAN = 0, TEXTS_ENGLISH = 1 };

// Point every txt_ name of the menu program, or of the configuration program,
// at the texts of the language (the shared ones too). A program's reset
// chooses Norwegian, its start the language of the environment.
void texts_select_menu(uint8_t language);
void texts_select_config(uint8_t language);
// The same for the menus-as-text tool (VAKOTEKS, vako's subcommands).
void texts_select_teks(uint8_t language);
// The language a value of the DOS variable LANG names: English for "EN" in any
// case, alone or before a character that is not a letter ("EN_US", "en-GB"),
// Norwegian for anything else and for none (a null pointer).
uint8_t texts_language_of(const char* lang);
// The language the running program's environment names through LANG.
uint8_t texts_language_of_environment();
// Set by the Linux terminal programs: the few texts that name DOS things
// (the closing line, F9's command, F10's label) take their Linux forms.
extern bool texts_linux_forms;

// ---- shared by both programs ----
extern const char* txt_no_memory;  // "For lite minne tilgjengelig.\r\n"
// Printed by the DOS start-up code before a 286 or older, before any other
// code runs: one line, ASCII only. The start-up takes it from
// vako_needs_386_texts (Norwegian, English) by the environment's LANG.
extern const char* txt_needs_386;  // "Programmet krever en 80386-prosessor eller nyere.\r\n"
extern "C" const char* const vako_needs_386_texts[2];
extern const char* txt_error_title;   // " Feil "
extern const char* txt_error_format;  // "%s.  Trykk ESC"
extern const char* txt_version;       // "v1.7.1"
extern const char* txt_yes;           // "Ja " (yes/no field, three columns)
extern const char* txt_no;            // "Nei"
extern const char* txt_yes_key;       // "J": the key that answers yes ("N" no)
extern const char* txt_no_key;
// ---- menu program: core ----
extern const char* txt_need_launcher;   // no launcher block: the refusal
extern const char* txt_press_key_line;  // the prompt on the last row, 43 characters
extern const char* txt_closing_quit;    // after Alt+X
extern const char* txt_closing_shell;   // after F10
extern const char* txt_menu_header;     // header of a menu file, "%c" for 1Ah
extern const char* txt_main_heading;    // heading of a new main menu
extern const char* txt_title;           // the title line, "%s" for the version
extern const char* txt_key_help_1;      // 77 characters each
extern const char* txt_key_help_2;
extern const char* txt_running;         // the line naming a command the menu runs itself
extern const char* txt_memory_command;  // what F9 runs under DOS 4 or later
// Error box messages (at most 53 characters).
extern const char* txt_launcher_failed;  // the path tried: cut to fit
extern const char* txt_menu_open_read;
extern const char* txt_menu_read;
extern const char* txt_menu_open_write;
extern const char* txt_menu_write;
extern const char* txt_menu_damaged_kept;  // the name the damaged file's bytes went to
extern const char* txt_menu_bad_name;
extern const char* txt_no_free_submenu;
extern const char* txt_changed_elsewhere;  // a save another session's change stopped
extern const char* txt_menus_locked;       // F2 to F6 and F10 in the locked mode
extern const char* txt_directory_missing;  // drive letter, directory: cut to fit
// The colour dialog.
extern const char* txt_colours_title;
extern const char* txt_colours_keys;
extern const char* txt_colours_esc;
extern const char* txt_colours_sample_heading;  // "HOVE": the preview's heading, spread
extern const char* const* txt_colours_labels;   // 5 texts
// ---- menu program: editing and settings ----
extern const char* txt_edit_title;           // " REDIGERING AV UTHEVET VALG "
extern const char* txt_edit_text;            // "Tekst"
extern const char* txt_edit_is_submenu;      // "Er dette en undermeny?"
extern const char* txt_edit_directory;       // "Diskenhet / katalog ["
extern const char* txt_edit_command;         // "Startkommando       ["
extern const char* txt_edit_wait;            // "Vent på tast?       ["
extern const char* txt_edit_has_submenus;    // "Inneholder undermeny(er). Kan ikke fjernes"
extern const char* txt_verify_title;         // " VERIFISERING "
extern const char* txt_verify_submenu_gone;  // "OBS: Den tidligere undermenyen vil bli slettet!"
extern const char* txt_verify_continue;      // "Fortsette?     "
extern const char* txt_delete_has_submenus;  // "Kan ikke slettes. Inneholder undermeny(er)"
extern const char* txt_delete_is_submenu;    // "OBS: Dette er en undermeny!"
extern const char* txt_delete_ask;           // "Skal valget slettes?     "
extern const char* txt_settings_title;       // " DIVERSE OPPSETT "
extern const char* txt_settings_minutes;  // "Antall minutter før skjermblanking (0=ingen blanking)"
extern const char* txt_settings_text;     // "Tekst ved skjermblanking"
extern const char* txt_blank_line_1;      // "-SKJERMBESKYTTER-"
extern const char* txt_blank_line_2;      // "Trykk en tast for"
extern const char* txt_blank_line_3;      // "retur til menyen!"
extern const char* txt_cfg_open_failed;   // "Kunne ikke åpne konfigurasjonsfil for skriving"
extern const char* txt_cfg_write_failed;  // "Feil under skriving av konfigurasjonsfil"
extern const char* txt_cfg_damaged_kept;  // as txt_menu_damaged_kept, for vako.cfg
// ---- menu program: information screens ----
extern const char* txt_mem_needs_dos3;        // "Minneoversikt krever MS-DOS 3.00 eller høyere"
extern const char* txt_mem_title;             // " MINNEOVERSIKT "
extern const char* txt_mem_system;            // "SYSTEM"
extern const char* txt_mem_config_sys;        // "CONFIG.SYS"
extern const char* txt_mem_dos_shell;         // "DOS/SHELL"
extern const char* txt_mem_unknown;           // "???"
extern const char* txt_mem_free;              // "LEDIG MINNE"
extern const char* txt_info_product;          // "VAKOLINE"
extern const char* txt_info_history;          // the history line, in square brackets
extern const char* const* txt_info_credits;   // 7 texts  // rows 5, 6 and 8 to 12
extern const char* const* txt_info_keys;      // 4 texts     // key names of the key help
extern const char* const* txt_info_key_help;  // 4 texts // their descriptions
// ---- configuration program ----
extern const char* txt_config_banner;             // "VAKOINST %s  --  ..." (version), CR LF LF
extern const char* txt_config_aborted_by_user;    // closing message after ESC
extern const char* txt_config_aborted_by_error;   // closing message after a failure
extern const char* txt_config_summary_menu;       // "Vakomain.exe : %c:%s"
extern const char* txt_config_summary_menu_name;  // "VAKOMAIN.EXE\r\n"
extern const char* txt_config_summary_command;    // "Command.com  : %s\r\n"
extern const char* txt_config_title;              // dialog window title
extern const char* const* txt_config_help;        // 8 texts     // help lines, 58 characters each
extern const char* txt_config_esc_hint;
extern const char* txt_config_label_drive;
extern const char* txt_config_label_directory;
extern const char* txt_config_label_command;
// Error box messages (at most 42 characters, so the box fits the screen).
extern const char* txt_config_launcher_missing;
extern const char* txt_config_launcher_read_only;
extern const char* txt_config_menu_program_missing;
extern const char* txt_config_launcher_too_short;
extern const char* txt_config_open_failed;
extern const char* txt_config_write_failed;
extern const char* txt_config_directory_too_long;
// ---- menus as text (VAKOTEKS, vako's subcommands) ----
// One line each, without its line end; %s a file name, %c an item's letter.
extern const char* txt_check_unreadable;  // a menu file that cannot be opened
extern const char* txt_check_short;
extern const char* txt_check_long;
extern const char* txt_check_damaged;
extern const char* txt_check_missing;       // menu, letter, submenu file
extern const char* txt_check_bad_name;      // menu, letter
extern const char* txt_check_loop;          // menu, letter, file
extern const char* txt_check_twice;         // menu, letter, file
extern const char* txt_check_too_deep;      // menu, letter, levels
extern const char* txt_check_too_many;      // menu, letter, menus
extern const char* txt_check_no_directory;  // menu, letter, directory
extern const char* txt_check_leftover;
extern const char* txt_check_restorable;
extern const char* txt_check_unreferenced;
extern const char* txt_check_kept_copy;
extern const char* txt_check_removed;
extern const char* txt_check_not_removed;
extern const char* txt_text_bad_root;
extern const char* txt_text_no_root;
extern const char* txt_text_export_refused;
extern const char* txt_text_at_line;  // line number, one of the line faults below
extern const char* txt_text_line_too_long;
extern const char* txt_text_bad_char;
extern const char* txt_text_bad_indent;
extern const char* txt_text_read_failed;
extern const char* txt_text_unknown;
extern const char* txt_text_order;
extern const char* txt_text_too_long;
extern const char* txt_text_colours;
extern const char* txt_text_letter;
extern const char* txt_text_letter_twice;
extern const char* txt_text_no_text;
extern const char* txt_text_wait;
extern const char* txt_text_too_deep;
extern const char* txt_text_too_many;
extern const char* txt_text_bad_name;
extern const char* txt_text_loop;
extern const char* txt_text_name_twice;
extern const char* txt_text_exists;
extern const char* txt_text_not_menu;
extern const char* txt_text_nothing_written;
extern const char* txt_text_write_failed;
extern const char* txt_scan_too_many;
extern const char* txt_scan_left_out;  // folder, name
extern const char* txt_scan_cannot_read;
extern const char* txt_scan_root_long;  // folder, the longest directory
extern const char* txt_scan_too_deep;   // folder, name, levels
extern const char* txt_scan_more;       // the item that leads to the rest of a long folder
extern const char* txt_teks_usage;      // the help of VAKOTEKS, CR LF line ends
extern const char* txt_teks_cannot_read;
extern const char* txt_teks_cannot_write;
extern const char* txt_teks_full_folder;
