// UTF-8 here; the build hands the compiler a code page 865 copy.
#include "texts/texts.h"

#include "rt/environment.h"

// The Norwegian texts, the programs' own and their default; the English ones
// follow, and at the end the txt_ names that point at the chosen set. A new
// text: its Norwegian and English definitions, a TEXT (or LIST) line, and a
// SLOT in the table of the program that shows it.
namespace norwegian {
// ---- shared by both programs ----
const char txt_no_memory[] = "For lite minne tilgjengelig.\r\n";
// Reached in two ways: through the txt_needs_386 pointer, which a select call can move, and
// through vako_needs_386_texts, which holds this array's address for good. Renaming or removing it
// has to take both along, and the wording has to make sense before any language choice is made.
const char txt_needs_386[] = "Programmet krever en 80386-prosessor eller nyere.\r\n";
const char txt_error_title[] = " Feil ";
// The format adds the full stop itself, so a message put into %s needs none of its own: "Kunne
// ikke lese menyfil" comes out as "Kunne ikke lese menyfil.  Trykk ESC".
const char txt_error_format[] = "%s.  Trykk ESC";
const char txt_version[] = "v1.7.1";
// The trailing space makes this as wide as "Nei", three characters, so that either answer drawn
// over the other leaves no letter behind.
const char txt_yes[] = "Ja ";
const char txt_no[] = "Nei";
// The key goes with the language, J here and Y in the English set, while N serves both. Code that
// tests for the answer has to compare with this text and not with a fixed letter.
const char txt_yes_key[] = "J";
const char txt_no_key[] = "N";
// ---- menu program: core ----
const char txt_need_launcher[] = "Menyen må startes med VAKO.\r\n\n";
// The spaces at both ends belong to the text. It is 43 columns wide, with å counted as one since
// the compiler sees a one-byte code page, and the English line is padded to the same 43.
const char txt_press_key_line[] = "  Trykk en tast for å returnere til menyen ";
// Names the command in capitals, as DOS shows it. The Linux table has its own form of this text,
// so a change of wording here has to be made there too.
const char txt_closing_quit[] =
    "Skriv VAKO og trykk <Return> for å\r\nstarte menyen igjen hvis det er ønskelig.\r\n\n";
const char txt_closing_shell[] =
    "Skriv EXIT og trykk <Return> for å\r\nkomme tilbake til menyen. . .\r\n\n";
// The English set borrows this very array, so the line reads the same whichever language is
// chosen. With the one character for %c it makes 24 bytes: 21 of text, CR, LF and that character.
// Translating or rewording it would change what goes into a menu file, not just what is shown.
const char txt_menu_header[] = "Datafil for VAKOLINE.\r\n%c";
// Nine letters with a space between each pair make 17 columns. The English heading reaches the
// same 17 with two words of four spaced letters and three spaces between them.
const char txt_main_heading[] = "H O V E D M E N Y";
const char txt_title[] = "VAKOLINE %s  --  utviklet av VAKOLINE-gruppen 2000-03-04";
// The two help rows are laid out as one grid: entries start at offsets 0, 17, 32, 48 and 64, and
// the row is 77 columns wide. "F1 Informasjon" takes 14, so three spaces bring the next entry to
// 17. A longer label has to take its room from the spaces after it, or the entries below and to
// the right no longer line up.
const char txt_key_help_1[] =
    "F1 Informasjon   F3 Slett valg  F5 Fargevalg    F9 Minnebruk    F10 DOS-skall";
// Nothing stands at offset 48 in this row, so the gap after "F6 Div.oppsett" is 18 spaces: 32 + 14
// + 18 = 64, where Alt+X sits under F10.
const char txt_key_help_2[] =
    "F2 Rediger valg  F4 Overskrift  F6 Div.oppsett                  Alt+X Avslutt";
const char txt_running[] = "Utfører: \"%s\"\r\n";
// A command line and not a text to read, so it is the same in both languages. What differs is the
// system: the Linux table puts another command in its place.
const char txt_memory_command[] = "mem /c | more";
const char txt_launcher_failed[] = "Feil under forsøk på oppstart av %s";
const char txt_menu_open_read[] = "Kunne ikke åpne menyfil for lesing";
const char txt_menu_read[] = "Kunne ikke lese menyfil";
const char txt_menu_open_write[] = "Kunne ikke åpne menyfil for skriving";
const char txt_menu_write[] = "Feil under skriving av menyfil";
const char txt_changed_elsewhere[] = "Endret av en annen økt. Endringen ble ikke lagret";
const char txt_menus_locked[] = "Menyen er låst";
const char txt_menu_damaged_kept[] = "Skadet menyfil flyttet til %s";
const char txt_menu_bad_name[] = "Ugyldig navn på menyfil";
const char txt_no_free_submenu[] = "Ingen ledige filnavn for undermeny";
// Takes three arguments: the drive letter, an int length and the path. The length lets the path be
// part of a longer string with no terminator at the cut: 'C', 6 and "\SPILL\X.EXE" print C:\SPILL.
// The length has to be passed as an int, since %.*s reads one.
const char txt_directory_missing[] = "Finner ikke katalogen %c:%.*s";
const char txt_colours_title[] = " VALG AV FARGER ";
const char txt_colours_keys[] = "Piler - flytt     Return - ferdig";
const char txt_colours_esc[] = "ESC - avbryt";
// The first four letters of the main heading, as a sample. The English one, "MAIN", has four
// letters too.
const char txt_colours_sample_heading[] = "HOVE";
// The place in the list is what ties a label to its colour, so both languages keep the same order.
// The txt_ name is a plain pointer and no longer carries the 5; code that walks the list has to
// know the count, and a change of it has to be made in both sets.
const char* const txt_colours_labels[5] = {"Bakgrunn", "Ramme", "Topp- og bunntekst", "Overskrift",
                                           "Menyvalg"};
// ---- menu program: editing and settings ----
const char txt_edit_title[] = " REDIGERING AV UTHEVET VALG ";
const char txt_edit_text[] = "Tekst";
const char txt_edit_is_submenu[] = "Er dette en undermeny?";
// This and the two labels after it are padded to 21 characters, so their opening brackets stand
// under one another. "Startkommando" has 13 letters and gets seven spaces, then the bracket; the
// English three keep the same width.
const char txt_edit_directory[] = "Diskenhet / katalog [";
const char txt_edit_command[] = "Startkommando       [";
const char txt_edit_wait[] = "Vent på tast?       [";
const char txt_edit_has_submenus[] = "Inneholder undermeny(er). Kan ikke fjernes";
const char txt_verify_title[] = " VERIFISERING ";
const char txt_verify_submenu_gone[] = "OBS: Den tidligere undermenyen vil bli slettet!";
// The five spaces at the end are part of the question and stand in the English one as well. The
// two are still not equally wide, 15 characters here and 14 there, so a column worked out from one
// language does not hold for the other.
const char txt_verify_continue[] = "Fortsette?     ";
const char txt_delete_has_submenus[] = "Kan ikke slettes. Inneholder undermeny(er)";
const char txt_delete_is_submenu[] = "OBS: Dette er en undermeny!";
const char txt_delete_ask[] = "Skal valget slettes?     ";
const char txt_settings_title[] = " DIVERSE OPPSETT ";
const char txt_settings_minutes[] = "Antall minutter før skjermblanking (0=ingen blanking)";
const char txt_settings_text[] = "Tekst ved skjermblanking";
// The three lines are 17 characters each here and so form an even block. The English ones do not
// share a width.
const char txt_blank_line_1[] = "-SKJERMBESKYTTER-";
const char txt_blank_line_2[] = "Trykk en tast for";
const char txt_blank_line_3[] = "retur til menyen!";
const char txt_cfg_open_failed[] = "Kunne ikke åpne konfigurasjonsfil for skriving";
const char txt_cfg_write_failed[] = "Feil under skriving av konfigurasjonsfil";
const char txt_cfg_damaged_kept[] = "Skadet konfigurasjonsfil flyttet til %s";
// ---- menu program: information screens ----
const char txt_mem_needs_dos3[] = "Minneoversikt krever MS-DOS 3.00 eller høyere";
const char txt_mem_title[] = " MINNEOVERSIKT ";
const char txt_mem_system[] = "SYSTEM";
const char txt_mem_config_sys[] = "CONFIG.SYS";
const char txt_mem_dos_shell[] = "DOS/SHELL";
const char txt_mem_unknown[] = "???";
const char txt_mem_free[] = "LEDIG MINNE";
const char txt_info_product[] = "VAKOLINE";
const char txt_info_history[] = "[ Programmeny for MS-DOS, utgitt 1991-2000 ]";
// Seven separate strings, one for each row. A forgotten comma would not stop the build: the
// compiler would join two neighbours into one string and fill the last place with a null pointer.
const char* const txt_info_credits[7] = {
    "Laget for PC-brukere som vil ha",
    "programmene sine samlet på ett sted.",
    "Inntil 14 valg i hver meny, og undermenyer",
    "i så mange nivåer som du ønsker.",
    "Programmet kan brukes og kopieres fritt.",
    "Takk til alle som har prøvd det ut",
    "og sendt inn forslag og feilmeldinger.",
};
// Goes with txt_info_key_help place by place: key 0 is explained by help 0, and so on. Adding,
// removing or moving a key means the same change in the other list, and in both languages.
const char* const txt_info_keys[4] = {"ESC", "Piltaster", "Retur", "Bokstav"};
// The leading spaces make up for the length of the key's name, so that the dashes line up 10
// characters in: "ESC" is 3 and gets 7 spaces, "Piltaster" is 9 and gets 1. A renamed key needs
// its spaces counted again.
const char* const txt_info_key_help[4] = {
    "       - Til hovedmenyen",
    " - Flytt valgmarkør",
    "     - Utfør uthevet valg",
    "   - Utfør valg direkte",
};
// ---- configuration program ----
const char txt_config_banner[] = "VAKOINST %s  --  Laget av VAKOLINE-gruppen 2000-03-04\r\n\n";
const char txt_config_aborted_by_user[] = "Konfigureringen avbrutt av bruker.\r\n";
const char txt_config_aborted_by_error[] = "Konfigureringen avbrutt pga. feil.\r\n";
// Has no line break, unlike the two summary texts after it, so whatever is printed next goes on
// along the same line. The next text, the file name, does end the line: 'C' and "\VAKO\" followed
// by it give "Vakomain.exe : C:\VAKO\VAKOMAIN.EXE". Neither text has a backslash between directory
// and name.
const char txt_config_summary_menu[] = "Vakomain.exe : %c:%s";
const char txt_config_summary_menu_name[] = "VAKOMAIN.EXE\r\n";
const char txt_config_summary_command[] = "Command.com  : %s\r\n";
const char txt_config_title[] = " KONFIGURASJON AV VAKOLINE ";
// Eight rows of exactly 58 characters. The double spaces inside the rows spread the words out to
// an even right edge, and the short rows are filled with spaces to the full width. A reworded row
// has to be brought back to 58, or the edge is broken and an old row drawn over may show through.
const char* const txt_config_help[8] = {
    "Dette programmet gjør det mulig å bestemme annen diskenhet",
    "og katalog  for vakoprogrammet  enn det som er standard. I",
    "tillegg er det mulig å angi hvor  vakoprogrammet skal lete",
    "etter filen  COMMAND.COM,  som brukes  for å  starte andre",
    "programmer.                                               ",
    "Det er  viktig at alt  som tastes  inn her  er riktig, for",
    "VAKO.COM  og menyen  kan bare  melde  fra når  filene ikke",
    "er der det er forventet.                                  ",
};
const char txt_config_esc_hint[] = "Trykk ESC for å avbryte (utelate endringer)";
const char txt_config_label_drive[] = "Diskenhet for vakoprogrammet:";
const char txt_config_label_directory[] = "Katalog for vakoprogrammet:";
const char txt_config_label_command[] = "Diskenhet, katalog og navn på COMMAND.COM:";
const char txt_config_launcher_missing[] = "Finner ikke VAKO.COM i denne katalogen";
const char txt_config_launcher_read_only[] = "VAKO.COM er skrivebeskyttet";
const char txt_config_menu_program_missing[] = "Finner ikke VAKOMAIN.EXE i denne katalogen";
const char txt_config_launcher_too_short[] = "Denne VAKO.COM er ikke gyldig (for kort)";
const char txt_config_open_failed[] = "Kunne ikke åpne VAKO.COM";
const char txt_config_write_failed[] = "Kunne ikke skrive til VAKO.COM";
// The limit is written into the words, in both languages, and not passed as a %d as in
// txt_text_too_long. If the room for the directory changes, the number has to be changed in both
// texts by hand.
const char txt_config_directory_too_long[] = "Katalogen er for lang (høyst 40 tegn)";
// ---- menus as text (VAKOTEKS, vako's subcommands): one line each ----
const char txt_check_unreadable[] = "%s: kan ikke åpnes";
const char txt_check_short[] = "%s: skadet, for kort (menyen viser den tom)";
const char txt_check_long[] = "%s: skadet, for lang (menyen leser bare starten)";
const char txt_check_damaged[] = "%s: skadet, en tekst uten slutt eller med styretegn";
// Arguments are matched by position: a string, the item's letter as a character, then another
// string. The English line keeps the same order, which it must, because the caller passes the same
// arguments whichever set is chosen. That holds for each text with % fields.
const char txt_check_missing[] = "%s: valg %c viser til %s, som mangler";
const char txt_check_bad_name[] = "%s: valg %c har et ugyldig filnavn for undermenyen";
const char txt_check_loop[] = "%s: valg %c viser tilbake til %s (en løkke)";
const char txt_check_twice[] = "%s: valg %c viser til %s, som et annet valg også viser til";
// The level limit comes in as an int after the file and the letter, so the text does not need
// changing when the limit does. The same goes for the menu count in the next text.
const char txt_check_too_deep[] = "%s: valg %c: undermenyene går dypere enn %d nivåer";
const char txt_check_too_many[] = "%s: valg %c: mer enn %d menyer";
const char txt_check_no_directory[] = "%s: valg %c: katalogen %s finnes ikke";
const char txt_check_leftover[] = "%s: rest etter en avbrutt lagring";
const char txt_check_restorable[] = "%s: avbrutt lagring; menyen henter filen tilbake";
const char txt_check_unreferenced[] = "%s: undermenyfil som ingen meny viser til";
const char txt_check_kept_copy[] = "%s: tatt vare på fra en skadet fil (fjernes ikke)";
const char txt_check_removed[] = "%s: fjernet";
const char txt_check_not_removed[] = "%s: kunne ikke fjernes";
const char txt_text_bad_root[] = "%s er ikke et gyldig navn på en menyfil";
const char txt_text_no_root[] = "%s finnes ikke";
const char txt_text_export_refused[] = "Ingen tekst er skrevet.";
// The line number has to be passed as a long, as %ld reads one; with 16-bit ints an int would also
// shift the arguments after it. The %s takes a reason, and those written in lower case below read
// on from the colon: "Linje 12: linjen er for lang".
const char txt_text_at_line[] = "Linje %ld: %s";
const char txt_text_line_too_long[] = "linjen er for lang";
const char txt_text_bad_char[] = "tegn som menyfilene ikke kan ha";
const char txt_text_bad_indent[] = "innrykket passer ikke i treet";
const char txt_text_read_failed[] = "Kunne ikke lese teksten";
const char txt_text_unknown[] = "ukjent ord først på linjen";
const char txt_text_order[] = "linjen står på feil plass";
// Has a field of its own, so it has to be formatted before it goes into the %s of
// txt_text_at_line; printf does not expand fields inside an argument. With 40 it becomes "for lang
// (høyst 40 tegn)".
const char txt_text_too_long[] = "for lang (høyst %d tegn)";
const char txt_text_colours[] = "fargene er fire heksadesimale tall";
// A to N is 14 letters, the same 14 items for each menu that the credits text promises. A change
// of that number touches both texts, in both languages.
const char txt_text_letter[] = "valget må ha en bokstav fra A til N";
const char txt_text_letter_twice[] = "bokstaven er brukt før i samme meny";
const char txt_text_no_text[] = "valget mangler tekst";
// The words wait, yes and no are what the text file itself holds, so they stay untranslated here.
// A menu text written under one language can then be read under the other.
const char txt_text_wait[] = "wait er yes eller no";
const char txt_text_too_deep[] = "undermenyene går dypere enn %d nivåer";
const char txt_text_too_many[] = "mer enn %d menyer";
const char txt_text_bad_name[] = "ugyldig filnavn for en undermeny";
const char txt_text_loop[] = "filnavnet er en meny over denne (en løkke)";
const char txt_text_name_twice[] = "filnavnet er brukt før";
const char txt_text_exists[] = "%s finnes fra før";
const char txt_text_not_menu[] = "%s finnes fra før og er ingen menyfil";
const char txt_text_nothing_written[] = "Ingen menyer er skrevet.";
const char txt_text_write_failed[] = "Kunne ikke skrive %s";
const char txt_scan_too_many[] = "%s: for mange filer, resten er utelatt";
// Two strings in a fixed order: the one before the colon, then the one that is left out.
const char txt_scan_left_out[] = "%s: %s er utelatt (navnet eller stien er for lang)";
const char txt_scan_cannot_read[] = "Kunne ikke lese %s";
const char txt_scan_root_long[] = "%s: stien er for lang for et valg (høyst %d tegn)";
const char txt_scan_too_deep[] = "%s: %s er utelatt (mer enn %d nivåer med undermenyer)";
const char txt_scan_more[] = "Flere valg";
// The pieces have no commas between them and so form one single string with its own line breaks.
// The first line ends in CR, LF, LF: the second LF gives the blank line, and no second CR is
// needed because the cursor is already at the left edge.
const char txt_teks_usage[] =
    "VAKOTEKS  --  menyene i denne katalogen som tekst\r\n\n"
    "  VAKOTEKS /E [fil] [/M:meny]  menytreet som tekst (uten fil: til skjermen)\r\n"
    "  VAKOTEKS /I fil [/R]         teksten inn som menyfiler (/R: erstatt)\r\n"
    "  VAKOTEKS /K [/F]             kontroll av menyfilene (/F: fjern det listede)\r\n"
    "  VAKOTEKS /S katalog [fil]    en tekstmeny av programmene i katalogen\r\n";
const char txt_teks_cannot_read[] = "Kunne ikke lese tekstfilen";
const char txt_teks_cannot_write[] = "Kunne ikke skrive tekstfilen";
// The doubled backslash is one character in the text: the user reads C:\SPILL.
const char txt_teks_full_folder[] = "Oppgi katalogen med diskenhet og hele stien, som C:\\SPILL";
// ---- terminal front-end (Linux) ----
}  // namespace norwegian

// The English texts: each fits the field, box or row of its Norwegian one.
// What a file or a name holds stays as it is in both.
namespace english {
using norwegian::txt_config_summary_command;
using norwegian::txt_config_summary_menu;
using norwegian::txt_config_summary_menu_name;
using norwegian::txt_info_product;
using norwegian::txt_mem_config_sys;
using norwegian::txt_mem_dos_shell;
using norwegian::txt_mem_system;
using norwegian::txt_mem_unknown;
using norwegian::txt_memory_command;
using norwegian::txt_menu_header;  // the menu file's own header
using norwegian::txt_version;
// ---- shared by both programs ----
const char txt_no_memory[] = "Not enough memory.\r\n";
const char txt_needs_386[] = "This program needs an 80386 processor or later.\r\n";
const char txt_error_title[] = " Error ";
const char txt_error_format[] = "%s.  Press ESC";
const char txt_yes[] = "Yes";
// Here it is the no that needs the extra space, to match the three letters of "Yes".
const char txt_no[] = "No ";
const char txt_yes_key[] = "Y";
const char txt_no_key[] = "N";
// ---- menu program: core ----
const char txt_need_launcher[] = "The menu must be started with VAKO.\r\n\n";
// Eight spaces at the end fill the shorter English sentence up to the 43 columns of the Norwegian
// line.
const char txt_press_key_line[] = "  Press a key to return to the menu        ";
const char txt_closing_quit[] =
    "Type VAKO and press <Return> to\r\nstart the menu again if you wish.\r\n\n";
const char txt_closing_shell[] =
    "Type EXIT and press <Return> to\r\nget back to the menu. . .\r\n\n";
const char txt_main_heading[] = "M A I N   M E N U";
const char txt_title[] = "VAKOLINE %s  --  made by the VAKOLINE group 2000-03-04";
// Keeps the grid of the Norwegian rows, offsets 0, 17, 32, 48 and 64: "F1 Info" is 7 wide and gets
// 10 spaces, while "F3 Delete item" is 14 and leaves room for a single one before F5.
const char txt_key_help_1[] =
    "F1 Info          F3 Delete item F5 Colours      F9 Memory       F10 DOS shell";
// Ends in three spaces, so that "Alt+X Exit" fills the same 13 columns as "Alt+X Avslutt" and the
// row reaches 77.
const char txt_key_help_2[] =
    "F2 Edit item     F4 Heading     F6 Settings                     Alt+X Exit   ";
const char txt_running[] = "Running: \"%s\"\r\n";
const char txt_launcher_failed[] = "Error while trying to start %s";
const char txt_menu_open_read[] = "Could not open the menu file for reading";
const char txt_menu_read[] = "Could not read the menu file";
const char txt_menu_open_write[] = "Could not open the menu file for writing";
const char txt_menu_write[] = "Error while writing the menu file";
const char txt_menu_damaged_kept[] = "Damaged menu file moved to %s";
const char txt_changed_elsewhere[] = "Changed by another session. The edit was not saved";
const char txt_menus_locked[] = "The menu is locked";
const char txt_menu_bad_name[] = "Invalid menu file name";
const char txt_no_free_submenu[] = "No free file names for a submenu";
const char txt_directory_missing[] = "Cannot find the directory %c:%.*s";
const char txt_colours_title[] = " COLOURS ";
const char txt_colours_keys[] = "Arrows - move     Return - done";
const char txt_colours_esc[] = "ESC - cancel";
const char txt_colours_sample_heading[] = "MAIN";
// Same five places in the same order as the Norwegian labels, since a place in the list and not
// its wording tells which colour is meant.
const char* const txt_colours_labels[5] = {"Background", "Frame", "Top and bottom lines", "Heading",
                                           "Menu items"};
// ---- menu program: editing and settings ----
const char txt_edit_title[] = " EDIT THE HIGHLIGHTED ITEM ";
const char txt_edit_text[] = "Text";
const char txt_edit_is_submenu[] = "Is this a submenu?";
const char txt_edit_directory[] = "Drive / directory   [";
// Padded to 21 characters with the bracket, like the labels before and after it, so the three
// fields start in one column.
const char txt_edit_command[] = "Start command       [";
const char txt_edit_wait[] = "Wait for a key?     [";
const char txt_edit_has_submenus[] = "Contains submenu(s). Cannot be removed";
const char txt_verify_title[] = " CONFIRM ";
const char txt_verify_submenu_gone[] = "NOTE: The former submenu will be deleted!";
const char txt_verify_continue[] = "Continue?     ";
const char txt_delete_has_submenus[] = "Cannot be deleted. Contains submenu(s)";
const char txt_delete_is_submenu[] = "NOTE: This is a submenu!";
const char txt_delete_ask[] = "Delete this item?     ";
const char txt_settings_title[] = " SETTINGS ";
const char txt_settings_minutes[] = "Minutes before the screen is blanked (0=no blanking)";
const char txt_settings_text[] = "Text while blanked";
// The widths here are 14, 14 and 19, not one width as in Norwegian, so room measured from the
// first line is too small for the third.
const char txt_blank_line_1[] = "-SCREEN SAVER-";
const char txt_blank_line_2[] = "Press a key to";
const char txt_blank_line_3[] = "return to the menu!";
const char txt_cfg_open_failed[] = "Could not open the settings file for writing";
const char txt_cfg_write_failed[] = "Error while writing the settings file";
const char txt_cfg_damaged_kept[] = "Damaged settings file moved to %s";
// ---- menu program: information screens ----
const char txt_mem_needs_dos3[] = "The memory overview needs MS-DOS 3.00 or later";
const char txt_mem_title[] = " MEMORY OVERVIEW ";
const char txt_mem_free[] = "FREE MEMORY";
const char txt_info_history[] = "[ Program menu for MS-DOS, released 1991-2000 ]";
// Two strings share a source line here, but it is still a list of seven rows, and the commas
// between them are what keep them apart.
const char* const txt_info_credits[7] = {
    "Made for PC users who want their",           "programs gathered in one place.",
    "Up to 14 items in each menu, and submenus",  "in as many levels as you like.",
    "The program may be used and copied freely.", "Thanks to everyone who has tried it out",
    "and sent in suggestions and bug reports.",
};
const char* const txt_info_keys[4] = {"ESC", "Arrows", "Return", "Letter"};
// Three of the English key names have six letters, so their help texts get four spaces; "ESC" gets
// seven. The dashes then stand 10 characters in, as in the Norwegian list.
const char* const txt_info_key_help[4] = {
    "       - To the main menu",
    "    - Move the bar",
    "    - Run the highlighted item",
    "    - Run an item at once",
};
// ---- configuration program ----
const char txt_config_banner[] = "VAKOINST %s  --  Made by the VAKOLINE group 2000-03-04\r\n\n";
const char txt_config_aborted_by_user[] = "Configuration cancelled by the user.\r\n";
const char txt_config_aborted_by_error[] = "Configuration cancelled because of an error.\r\n";
const char txt_config_title[] = " CONFIGURATION OF VAKOLINE ";
// Spaced out by hand to the same 58 characters a row as the Norwegian help, and with the same
// eight rows.
const char* const txt_config_help[8] = {
    "This program makes it possible to choose another drive and",
    "directory  for  the vako program than the standard one. It",
    "is also possible to give where the vako program is to look",
    "for  the  file  COMMAND.COM,  which is used to start other",
    "programs.                                                 ",
    "It  is  important that all that is typed in here is right,",
    "for  VAKO.COM  and the menu can only report when the files",
    "are not where they are expected.                          ",
};
const char txt_config_esc_hint[] = "Press ESC to cancel (changes are left out)";
const char txt_config_label_drive[] = "Drive of the vako program:";
const char txt_config_label_directory[] = "Directory of the vako program:";
const char txt_config_label_command[] = "Drive, directory and name of COMMAND.COM:";
const char txt_config_launcher_missing[] = "Cannot find VAKO.COM in this directory";
const char txt_config_launcher_read_only[] = "VAKO.COM is write-protected";
const char txt_config_menu_program_missing[] = "Cannot find VAKOMAIN.EXE in this directory";
const char txt_config_launcher_too_short[] = "This VAKO.COM is not valid (too short)";
const char txt_config_open_failed[] = "Could not open VAKO.COM";
const char txt_config_write_failed[] = "Could not write to VAKO.COM";
// The 40 is spelled out here as well and has to follow the Norwegian text if the limit changes.
const char txt_config_directory_too_long[] = "Directory too long (at most 40 characters)";
const char txt_check_unreadable[] = "%s: cannot be opened";
const char txt_check_short[] = "%s: damaged, too short (the menu shows it empty)";
const char txt_check_long[] = "%s: damaged, too long (the menu reads only its start)";
const char txt_check_damaged[] = "%s: damaged, a text without an end or with control characters";
const char txt_check_missing[] = "%s: item %c names %s, which is missing";
const char txt_check_bad_name[] = "%s: item %c has an invalid file name for its submenu";
const char txt_check_loop[] = "%s: item %c leads back to %s (a loop)";
const char txt_check_twice[] = "%s: item %c names %s, which another item names too";
const char txt_check_too_deep[] = "%s: item %c: the submenus go deeper than %d levels";
const char txt_check_too_many[] = "%s: item %c: more than %d menus";
const char txt_check_no_directory[] = "%s: item %c: the directory %s does not exist";
const char txt_check_leftover[] = "%s: left over from an interrupted save";
const char txt_check_restorable[] = "%s: interrupted save; the menu takes the file back";
const char txt_check_unreferenced[] = "%s: submenu file that no menu names";
const char txt_check_kept_copy[] = "%s: kept from a damaged file (not removed)";
const char txt_check_removed[] = "%s: removed";
const char txt_check_not_removed[] = "%s: could not be removed";
const char txt_text_bad_root[] = "%s is not a valid menu file name";
const char txt_text_no_root[] = "%s does not exist";
const char txt_text_export_refused[] = "No text was written.";
// Same argument types as the Norwegian form, a long and a string; the English reasons below also
// start in lower case where they are meant to follow the colon.
const char txt_text_at_line[] = "Line %ld: %s";
const char txt_text_line_too_long[] = "the line is too long";
const char txt_text_bad_char[] = "characters that menu files cannot hold";
const char txt_text_bad_indent[] = "the indent does not fit the tree";
const char txt_text_read_failed[] = "Could not read the text";
const char txt_text_unknown[] = "unknown word at the start of the line";
const char txt_text_order[] = "the line is in the wrong place";
const char txt_text_too_long[] = "too long (at most %d characters)";
const char txt_text_colours[] = "the colours are four hexadecimal numbers";
const char txt_text_letter[] = "the item needs a letter from A to N";
const char txt_text_letter_twice[] = "the letter is used before in the same menu";
const char txt_text_no_text[] = "the item has no text";
const char txt_text_wait[] = "wait is yes or no";
const char txt_text_too_deep[] = "the submenus go deeper than %d levels";
const char txt_text_too_many[] = "more than %d menus";
const char txt_text_bad_name[] = "invalid file name for a submenu";
const char txt_text_loop[] = "the file name is a menu above this one (a loop)";
const char txt_text_name_twice[] = "the file name is used before";
const char txt_text_exists[] = "%s exists already";
const char txt_text_not_menu[] = "%s exists already and is no menu file";
const char txt_text_nothing_written[] = "No menus were written.";
const char txt_text_write_failed[] = "Could not write %s";
const char txt_scan_too_many[] = "%s: too many files, the rest is left out";
const char txt_scan_left_out[] = "%s: %s is left out (the name or the path is too long)";
const char txt_scan_cannot_read[] = "Could not read %s";
const char txt_scan_root_long[] = "%s: the path is too long for an item (at most %d characters)";
const char txt_scan_too_deep[] = "%s: %s is left out (more than %d levels of submenus)";
const char txt_scan_more[] = "More items";
// One joined string like the Norwegian usage. The switches are the same letters in both, as they
// are part of the command and not of the language; only the words for the arguments are
// translated.
const char txt_teks_usage[] =
    "VAKOTEKS  --  the menus of this directory as text\r\n\n"
    "  VAKOTEKS /E [file] [/M:menu]  the menu tree as text (no file: to the screen)\r\n"
    "  VAKOTEKS /I file [/R]         the text in as menu files (/R: replace)\r\n"
    "  VAKOTEKS /K [/F]              check the menu files (/F: remove what it lists)\r\n"
    "  VAKOTEKS /S directory [file]  a text menu of the programs in the directory\r\n";
const char txt_teks_cannot_read[] = "Could not read the text file";
const char txt_teks_cannot_write[] = "Could not write the text file";
const char txt_teks_full_folder[] =
    "Give the directory with its drive and whole path, such as C:\\GAMES";
// ---- terminal front-end (Linux) ----
}  // namespace english

// The forms vako shows on Linux, where the launcher is vako, F9 runs free
// and F10 opens the user's shell.
namespace norwegian_linux {
// Differs from the DOS form only in the small letters of the command, which matter on Linux, where
// file names tell capitals from small letters.
const char txt_closing_quit[] =
    "Skriv vako og trykk <Return> for å\r\nstarte menyen igjen hvis det er ønskelig.\r\n\n";
// "F10 Skall" is followed by four spaces to fill the 13 columns of "F10 DOS-skall", so the row
// stays 77 wide and can take the place of the DOS row without any change of layout.
const char txt_key_help_1[] =
    "F1 Informasjon   F3 Slett valg  F5 Fargevalg    F9 Minnebruk    F10 Skall    ";
// Shared with the English Linux set through a using line, as the command has no words to
// translate.
const char txt_memory_command[] = "free -h";
}  // namespace norwegian_linux
namespace english_linux {
const char txt_closing_quit[] =
    "Type vako and press <Return> to\r\nstart the menu again if you wish.\r\n\n";
// Padded at the end in the same way: "F10 Shell" and four spaces take the room of "F10 DOS shell".
const char txt_key_help_1[] =
    "F1 Info          F3 Delete item F5 Colours      F9 Memory       F10 Shell    ";
using norwegian_linux::txt_memory_command;
}  // namespace english_linux

// ---- the txt_ names, Norwegian until a program chooses ----
#define TEXT(name) const char* name = norwegian::name;
// A list needs one more level than a text: the name points at the first of several string
// pointers. The strings and the list itself stay constant, while the name can be pointed at
// another list, which is what the select functions do.
#define LIST(name) const char* const* name = norwegian::name;
// These start values are plain addresses, so a name can be used before a select function has run
// and then gives the Norwegian DOS form.
LIST(txt_colours_labels)
LIST(txt_info_credits)
LIST(txt_info_keys)
LIST(txt_info_key_help)
LIST(txt_config_help)
TEXT(txt_no_memory)
TEXT(txt_needs_386)
// The DOS start-up code prints this line before any of ours runs and reads
// LANG itself: Norwegian first, English second.
extern "C" const char* const vako_needs_386_texts[2] = {norwegian::txt_needs_386,
                                                        english::txt_needs_386};
// The order of these lines does not matter, but a name that stands in a SLOT and has no line here
// breaks the build, since the slot takes the address of the pointer defined by it.
TEXT(txt_error_title)
TEXT(txt_error_format)
TEXT(txt_version)
TEXT(txt_yes)
TEXT(txt_no)
TEXT(txt_yes_key)
TEXT(txt_no_key)
TEXT(txt_need_launcher)
TEXT(txt_press_key_line)
TEXT(txt_closing_quit)
TEXT(txt_closing_shell)
TEXT(txt_menu_header)
TEXT(txt_main_heading)
TEXT(txt_title)
TEXT(txt_key_help_1)
TEXT(txt_key_help_2)
TEXT(txt_running)
TEXT(txt_memory_command)
TEXT(txt_launcher_failed)
TEXT(txt_menu_open_read)
TEXT(txt_menu_read)
TEXT(txt_menu_open_write)
TEXT(txt_menu_write)
TEXT(txt_menu_damaged_kept)
TEXT(txt_changed_elsewhere)
TEXT(txt_menus_locked)
TEXT(txt_menu_bad_name)
TEXT(txt_no_free_submenu)
TEXT(txt_directory_missing)
TEXT(txt_colours_title)
TEXT(txt_colours_keys)
TEXT(txt_colours_esc)
TEXT(txt_colours_sample_heading)
TEXT(txt_edit_title)
TEXT(txt_edit_text)
TEXT(txt_edit_is_submenu)
TEXT(txt_edit_directory)
TEXT(txt_edit_command)
TEXT(txt_edit_wait)
TEXT(txt_edit_has_submenus)
TEXT(txt_verify_title)
TEXT(txt_verify_submenu_gone)
TEXT(txt_verify_continue)
TEXT(txt_delete_has_submenus)
TEXT(txt_delete_is_submenu)
TEXT(txt_delete_ask)
TEXT(txt_settings_title)
TEXT(txt_settings_minutes)
TEXT(txt_settings_text)
TEXT(txt_blank_line_1)
TEXT(txt_blank_line_2)
TEXT(txt_blank_line_3)
TEXT(txt_cfg_open_failed)
TEXT(txt_cfg_write_failed)
TEXT(txt_cfg_damaged_kept)
TEXT(txt_mem_needs_dos3)
TEXT(txt_mem_title)
TEXT(txt_mem_system)
TEXT(txt_mem_config_sys)
TEXT(txt_mem_dos_shell)
TEXT(txt_mem_unknown)
TEXT(txt_mem_free)
TEXT(txt_info_product)
TEXT(txt_info_history)
TEXT(txt_config_banner)
TEXT(txt_config_aborted_by_user)
TEXT(txt_config_aborted_by_error)
TEXT(txt_config_summary_menu)
TEXT(txt_config_summary_menu_name)
TEXT(txt_config_summary_command)
TEXT(txt_config_title)
TEXT(txt_config_esc_hint)
TEXT(txt_config_label_drive)
TEXT(txt_config_label_directory)
TEXT(txt_config_label_command)
TEXT(txt_config_launcher_missing)
TEXT(txt_config_launcher_read_only)
TEXT(txt_config_menu_program_missing)
TEXT(txt_config_launcher_too_short)
TEXT(txt_config_open_failed)
TEXT(txt_config_write_failed)
TEXT(txt_config_directory_too_long)
TEXT(txt_check_unreadable)
TEXT(txt_check_short)
TEXT(txt_check_long)
TEXT(txt_check_damaged)
TEXT(txt_check_missing)
TEXT(txt_check_bad_name)
TEXT(txt_check_loop)
TEXT(txt_check_twice)
TEXT(txt_check_too_deep)
TEXT(txt_check_too_many)
TEXT(txt_check_no_directory)
TEXT(txt_check_leftover)
TEXT(txt_check_restorable)
TEXT(txt_check_unreferenced)
TEXT(txt_check_kept_copy)
TEXT(txt_check_removed)
TEXT(txt_check_not_removed)
TEXT(txt_text_bad_root)
TEXT(txt_text_no_root)
TEXT(txt_text_export_refused)
TEXT(txt_text_at_line)
TEXT(txt_text_line_too_long)
TEXT(txt_text_bad_char)
TEXT(txt_text_bad_indent)
TEXT(txt_text_read_failed)
TEXT(txt_text_unknown)
TEXT(txt_text_order)
TEXT(txt_text_too_long)
TEXT(txt_text_colours)
TEXT(txt_text_letter)
TEXT(txt_text_letter_twice)
TEXT(txt_text_no_text)
TEXT(txt_text_wait)
TEXT(txt_text_too_deep)
TEXT(txt_text_too_many)
TEXT(txt_text_bad_name)
TEXT(txt_text_loop)
TEXT(txt_text_name_twice)
TEXT(txt_text_exists)
TEXT(txt_text_not_menu)
TEXT(txt_text_nothing_written)
TEXT(txt_text_write_failed)
TEXT(txt_scan_too_many)
TEXT(txt_scan_left_out)
TEXT(txt_scan_cannot_read)
TEXT(txt_scan_root_long)
TEXT(txt_scan_too_deep)
TEXT(txt_scan_more)
TEXT(txt_teks_usage)
TEXT(txt_teks_cannot_read)
TEXT(txt_teks_cannot_write)
TEXT(txt_teks_full_folder)
#undef TEXT
#undef LIST

bool texts_linux_forms = false;

namespace {

// One txt_ name and what it points at in each language.
struct TextSlot {
    // The address of the txt_ pointer, not its value. Writing through it is what changes the text
    // that the rest of the program sees.
    const char** name;
    // Indexed by the language number. SLOT fills in Norwegian first and English second, so the
    // language constants have to be 0 and 1 in that order.
    const char* text[2];
};
// The same shape as TextSlot with one pointer level more. The member names have to stay alike in
// the two, because the template below works on either through name and text.
struct ListSlot {
    const char* const** name;
    const char* const* text[2];
};
// SLOT(txt_yes) becomes { &txt_yes, { norwegian::txt_yes, english::txt_yes } }. The bare name
// finds the pointer and the qualified ones find the arrays, so a text has to exist in both
// namespaces, by its own definition or by a using line; otherwise the build stops. Arrays turn
// into pointers here, which lets one macro fill both kinds of slot.
#define SLOT(name)                                \
    {                                             \
        &name, { norwegian::name, english::name } \
    }

// Set by each of the three select functions. A text that more than one program shows belongs here;
// in one program's table, it would stay Norwegian in the others.
const TextSlot shared_slots[] = {
    SLOT(txt_no_memory),    SLOT(txt_needs_386), SLOT(txt_error_title),
    SLOT(txt_error_format), SLOT(txt_version),   SLOT(txt_yes),
    SLOT(txt_no),           SLOT(txt_yes_key),   SLOT(txt_no_key),
};
// A menu text left out of this table still compiles and shows, but stays Norwegian after English
// is chosen. The three texts that also have a Linux form are listed here with their DOS form,
// which the later Linux table then replaces.
const TextSlot menu_slots[] = {
    SLOT(txt_need_launcher),
    SLOT(txt_press_key_line),
    SLOT(txt_closing_quit),
    SLOT(txt_closing_shell),
    SLOT(txt_menu_header),
    SLOT(txt_main_heading),
    SLOT(txt_title),
    SLOT(txt_key_help_1),
    SLOT(txt_key_help_2),
    SLOT(txt_running),
    SLOT(txt_memory_command),
    SLOT(txt_launcher_failed),
    SLOT(txt_menu_open_read),
    SLOT(txt_menu_read),
    SLOT(txt_menu_open_write),
    SLOT(txt_menu_write),
    SLOT(txt_menu_damaged_kept),
    SLOT(txt_changed_elsewhere),
    SLOT(txt_menus_locked),
    SLOT(txt_menu_bad_name),
    SLOT(txt_no_free_submenu),
    SLOT(txt_directory_missing),
    SLOT(txt_colours_title),
    SLOT(txt_colours_keys),
    SLOT(txt_colours_esc),
    SLOT(txt_colours_sample_heading),
    SLOT(txt_edit_title),
    SLOT(txt_edit_text),
    SLOT(txt_edit_is_submenu),
    SLOT(txt_edit_directory),
    SLOT(txt_edit_command),
    SLOT(txt_edit_wait),
    SLOT(txt_edit_has_submenus),
    SLOT(txt_verify_title),
    SLOT(txt_verify_submenu_gone),
    SLOT(txt_verify_continue),
    SLOT(txt_delete_has_submenus),
    SLOT(txt_delete_is_submenu),
    SLOT(txt_delete_ask),
    SLOT(txt_settings_title),
    SLOT(txt_settings_minutes),
    SLOT(txt_settings_text),
    SLOT(txt_blank_line_1),
    SLOT(txt_blank_line_2),
    SLOT(txt_blank_line_3),
    SLOT(txt_cfg_open_failed),
    SLOT(txt_cfg_write_failed),
    SLOT(txt_cfg_damaged_kept),
    SLOT(txt_mem_needs_dos3),
    SLOT(txt_mem_title),
    SLOT(txt_mem_system),
    SLOT(txt_mem_config_sys),
    SLOT(txt_mem_dos_shell),
    SLOT(txt_mem_unknown),
    SLOT(txt_mem_free),
    SLOT(txt_info_product),
    SLOT(txt_info_history),
};
// Kept apart from the texts because the pointer types differ, and one array cannot hold both kinds
// of slot.
const ListSlot menu_lists[] = {
    SLOT(txt_colours_labels),
    SLOT(txt_info_credits),
    SLOT(txt_info_keys),
    SLOT(txt_info_key_help),
};
// These names are set by texts_select_config alone. After one of the other select functions they
// still point at the Norwegian texts.
const TextSlot config_slots[] = {
    SLOT(txt_config_banner),
    SLOT(txt_config_aborted_by_user),
    SLOT(txt_config_aborted_by_error),
    SLOT(txt_config_summary_menu),
    SLOT(txt_config_summary_menu_name),
    SLOT(txt_config_summary_command),
    SLOT(txt_config_title),
    SLOT(txt_config_esc_hint),
    SLOT(txt_config_label_drive),
    SLOT(txt_config_label_directory),
    SLOT(txt_config_label_command),
    SLOT(txt_config_launcher_missing),
    SLOT(txt_config_launcher_read_only),
    SLOT(txt_config_menu_program_missing),
    SLOT(txt_config_launcher_too_short),
    SLOT(txt_config_open_failed),
    SLOT(txt_config_write_failed),
    SLOT(txt_config_directory_too_long),
};
// A table of one entry, so that the list goes through the same template as the others.
const ListSlot config_lists[] = {SLOT(txt_config_help)};
// VAKOTEKS and vako's text subcommands.
const TextSlot teks_slots[] = {
    SLOT(txt_check_unreadable),   SLOT(txt_check_short),          SLOT(txt_check_long),
    SLOT(txt_check_damaged),      SLOT(txt_check_missing),        SLOT(txt_check_bad_name),
    SLOT(txt_check_loop),         SLOT(txt_check_twice),          SLOT(txt_check_too_deep),
    SLOT(txt_check_too_many),     SLOT(txt_check_no_directory),   SLOT(txt_check_leftover),
    SLOT(txt_check_restorable),   SLOT(txt_check_unreferenced),   SLOT(txt_check_kept_copy),
    SLOT(txt_check_removed),      SLOT(txt_check_not_removed),    SLOT(txt_text_bad_root),
    SLOT(txt_text_no_root),       SLOT(txt_text_export_refused),  SLOT(txt_text_at_line),
    SLOT(txt_text_line_too_long), SLOT(txt_text_bad_char),        SLOT(txt_text_bad_indent),
    SLOT(txt_text_read_failed),   SLOT(txt_text_unknown),         SLOT(txt_text_order),
    SLOT(txt_text_too_long),      SLOT(txt_text_colours),         SLOT(txt_text_letter),
    SLOT(txt_text_letter_twice),  SLOT(txt_text_no_text),         SLOT(txt_text_wait),
    SLOT(txt_text_too_deep),      SLOT(txt_text_too_many),        SLOT(txt_text_bad_name),
    SLOT(txt_text_loop),          SLOT(txt_text_name_twice),      SLOT(txt_text_exists),
    SLOT(txt_text_not_menu),      SLOT(txt_text_nothing_written), SLOT(txt_text_write_failed),
    SLOT(txt_scan_too_many),      SLOT(txt_scan_left_out),        SLOT(txt_scan_cannot_read),
    SLOT(txt_scan_root_long),     SLOT(txt_scan_too_deep),        SLOT(txt_scan_more),
    SLOT(txt_teks_usage),         SLOT(txt_teks_cannot_read),     SLOT(txt_teks_cannot_write),
    SLOT(txt_teks_full_folder),
};
#undef SLOT
// The name SLOT is used again for another pair of namespaces, which is why it is undefined just
// before: defining it anew with a different body while the old one stands is an error. The entries
// still write to the same txt_ pointers, as the bare name is looked up as before.
#define SLOT(name)                                            \
    {                                                         \
        &name, { norwegian_linux::name, english_linux::name } \
    }
// Holds just the texts that differ on Linux. A new one needs a definition or a using line in both
// Linux namespaces and an entry here, and it has to stay in the menu table too, so that the DOS
// form can be put back.
const TextSlot menu_linux_slots[] = {
    SLOT(txt_closing_quit),
    SLOT(txt_key_help_1),
    SLOT(txt_memory_command),
};
#undef SLOT

// Takes the table by reference, so the compiler works out N from the array itself and a new entry
// needs no count changed. One template serves text and list tables, since the assignment looks the
// same for both.
template <typename Slot, uint16_t N>
void point(const Slot (&slots)[N], uint8_t language) {
    // With language 1 and the shared table, entry 5 makes txt_yes point at "Yes"; with 0 it goes
    // back to "Ja ". The language is used as an index without a test, so it has to be 0 or 1. Just
    // the pointers move and no text is copied: code that took a pointer earlier keeps the old
    // language, so selection should come before such use.
    for (uint16_t i = 0; i < N; i++) *slots[i].name = slots[i].text[language];
}

}  // namespace

// Sets the shared and menu texts for one language and leaves the configuration and VAKOTEKS names
// as they are. It can be called again with another language, since each call writes the whole of
// these tables anew.
void texts_select_menu(uint8_t language) {
    point(shared_slots, language);
    point(menu_slots, language);
    point(menu_lists, language);
    // Has to come after menu_slots, which writes the DOS forms to the same three pointers; in the
    // other order they would win. The flag is read just here, so it has to be set before the call,
    // and a later change of it takes effect at the next call. If it is cleared by then, menu_slots
    // alone brings back the DOS forms.
    if (texts_linux_forms) point(menu_linux_slots, language);
}

// Leaves the menu names alone, so a program that needs both sets has to call texts_select_menu as
// well. The two can be called in either order, since the one table they share gets the same values
// from both when the language is the same.
void texts_select_teks(uint8_t language) {
    point(shared_slots, language);
    point(teks_slots, language);
}

// Has no Linux step: the configuration texts have one form, whatever texts_linux_forms says.
void texts_select_config(uint8_t language) {
    point(shared_slots, language);
    point(config_slots, language);
    point(config_lists, language);
}

// English is chosen when the value starts with "en" in capitals or small letters and no letter
// follows; otherwise the answer is Norwegian, also for null, an empty string, "C" or "nb_NO".
uint8_t texts_language_of(const char* lang) {
    // Setting bit 0x20 turns a capital into its small letter, so "EN" passes as "en" does. The
    // tests stop at the first that decides: an empty string fails on its first character and "e"
    // on its terminator, so nothing past the end is read.
    if (!lang || (lang[0] | 0x20) != 'e' || (lang[1] | 0x20) != 'n') return TEXTS_NORWEGIAN;
    // Reached only when two letters have matched, so lang[2] is at worst the terminator. That
    // becomes a space here, which is no letter, and a bare "en" counts as English.
    char next = (char)(lang[2] | 0x20);
    // Keeps longer words that merely begin with "en" from counting: "eng" has g as its third
    // character and gives Norwegian. In "en_GB" the underscore 0x5F becomes 0x7F, which lies
    // beyond z, so the answer is English.
    return next >= 'a' && next <= 'z' ? TEXTS_NORWEGIAN : TEXTS_ENGLISH;
}

// Only finds out the language and changes no text; the result has to be passed on to one of the
// select functions to have an effect.
uint8_t texts_language_of_environment() {
    // Just the first three characters of the value count in the choice.
    char lang[8];
    // When rt_getenv reports failure, null is passed on instead of the buffer, which has not been
    // given a start value. The null gives Norwegian, the same as the start values of the txt_
    // names.
    return texts_language_of(rt_getenv("LANG", lang, sizeof lang) ? lang : nullptr);
}
