// UTF-8 here; the build hands the compiler a code page 865 copy.
#include "texts/texts.h"

// ---- shared by both programs ----
const char txt_no_memory[] = "For lite minne tilgjengelig.\r\n";
const char txt_error_title[] = " Feil ";
const char txt_error_format[] = "%s.  Trykk ESC";
const char txt_version[] = "v1.7.1";
const char txt_yes[] = "Ja ";
const char txt_no[] = "Nei";
// ---- menu program: core ----
const char txt_need_launcher[] = "Menyen må startes med VAKO.\r\n\n";
const char txt_press_key_line[] = "  Trykk en tast for å returnere til menyen ";
const char txt_closing_quit[] =
    "Skriv VAKO og trykk <Return> for å\r\nstarte menyen igjen hvis det er ønskelig.\r\n\n";
const char txt_closing_shell[] =
    "Skriv EXIT og trykk <Return> for å\r\nkomme tilbake til menyen. . .\r\n\n";
const char txt_menu_header[] = "Datafil for VAKOLINE.\r\n%c";
const char txt_main_heading[] = "H O V E D M E N Y";
const char txt_title[] = "VAKOLINE %s  --  utviklet av VAKOLINE-gruppen 2000-03-04";
const char txt_key_help_1[] =
    "F1 Informasjon   F3 Slett valg  F5 Fargevalg    F9 Minnebruk    F10 DOS-skall";
const char txt_key_help_2[] =
    "F2 Rediger valg  F4 Overskrift  F6 Div.oppsett                  Alt+X Avslutt";
const char txt_running[] = "Utfører: \"%s\"\r\n";
const char txt_launcher_failed[] = "Feil under forsøk på oppstart av COMMAND.COM";
const char txt_menu_open_read[] = "Kunne ikke åpne menyfil for lesing";
const char txt_menu_read[] = "Kunne ikke lese menyfil";
const char txt_menu_open_write[] = "Kunne ikke åpne menyfil for skriving";
const char txt_menu_write[] = "Feil under skriving av menyfil";
const char txt_menu_bad_name[] = "Ugyldig navn på menyfil";
const char txt_no_free_submenu[] = "Ingen ledige filnavn for undermeny";
const char txt_directory_missing[] = "Finner ikke katalogen %c:%.*s";
const char txt_colours_title[] = " VALG AV FARGER ";
const char txt_colours_keys[] = "Piler - flytt     Return - ferdig";
const char txt_colours_esc[] = "ESC - avbryt";
const char* const txt_colours_labels[5] = {"Bakgrunn", "Ramme", "Topp- og bunntekst",
                                           "Overskrift", "Menyvalg"};
// ---- menu program: editing and settings ----
const char txt_edit_title[] = " REDIGERING AV UTHEVET VALG ";
const char txt_edit_text[] = "Tekst";
const char txt_edit_is_submenu[] = "Er dette en undermeny?";
const char txt_edit_directory[] = "Diskenhet / katalog [";
const char txt_edit_command[] = "Startkommando       [";
const char txt_edit_wait[] = "Vent på tast?       [";
const char txt_edit_has_submenus[] = "Inneholder undermeny(er). Kan ikke fjernes";
const char txt_verify_title[] = " VERIFISERING ";
const char txt_verify_submenu_gone[] = "OBS: Den tidligere undermenyen vil bli slettet!";
const char txt_verify_continue[] = "Fortsette?     ";
const char txt_delete_has_submenus[] = "Kan ikke slettes. Inneholder undermeny(er)";
const char txt_delete_is_submenu[] = "OBS: Dette er en undermeny!";
const char txt_delete_ask[] = "Skal valget slettes?     ";
const char txt_settings_title[] = " DIVERSE OPPSETT ";
const char txt_settings_minutes[] = "Antall minutter før skjermblanking (0=ingen blanking)";
const char txt_settings_text[] = "Tekst ved skjermblanking";
const char txt_blank_line_1[] = "-SKJERMBESKYTTER-";
const char txt_blank_line_2[] = "Trykk en tast for";
const char txt_blank_line_3[] = "retur til menyen!";
const char txt_cfg_open_failed[] = "Kunne ikke åpne konfigurasjonsfil for skriving";
const char txt_cfg_write_failed[] = "Feil under skriving av konfigurasjonsfil";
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
const char* const txt_info_credits[7] = {
    "Laget for PC-brukere som vil ha",
    "programmene sine samlet på ett sted.",
    "Inntil 14 valg i hver meny, og undermenyer",
    "i så mange nivåer som du ønsker.",
    "Programmet kan brukes og kopieres fritt.",
    "Takk til alle som har prøvd det ut",
    "og sendt inn forslag og feilmeldinger.",
};
const char* const txt_info_keys[4] = {"ESC", "Piltaster", "Retur", "Bokstav"};
const char* const txt_info_key_help[4] = {
    "       - Til hovedmenyen",
    " - Flytt valgmarkør",
    "     - Utfør uthevet valg",
    "   - Utfør valg direkte",
};
// ---- configuration program ----
const char txt_config_banner[] =
    "VAKOINST %s  --  Laget av VAKOLINE-gruppen 2000-03-04\r\n\n";
const char txt_config_aborted_by_user[] = "Konfigureringen avbrutt av bruker.\r\n";
const char txt_config_aborted_by_error[] = "Konfigureringen avbrutt pga. feil.\r\n";
const char txt_config_summary_menu[] = "Vakomain.exe : %c:%s";
const char txt_config_summary_menu_name[] = "VAKOMAIN.EXE\r\n";
const char txt_config_summary_command[] = "Command.com  : %s\r\n";
const char txt_config_title[] = " KONFIGURASJON AV VAKOLINE ";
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
const char txt_config_directory_too_long[] = "Katalogen er for lang (høyst 40 tegn)";
// ---- menus as text (VAKOTEKS, vako's subcommands): one line each ----
const char txt_check_unreadable[] = "%s: kan ikke åpnes";
const char txt_check_short[] = "%s: skadet, for kort (menyen viser den tom)";
const char txt_check_long[] = "%s: skadet, for lang (menyen leser bare starten)";
const char txt_check_damaged[] = "%s: skadet, en tekst uten slutt eller med styretegn";
const char txt_check_missing[] = "%s: valg %c viser til %s, som mangler";
const char txt_check_bad_name[] = "%s: valg %c har et ugyldig filnavn for undermenyen";
const char txt_check_loop[] = "%s: valg %c viser tilbake til %s (en løkke)";
const char txt_check_twice[] = "%s: valg %c viser til %s, som et annet valg også viser til";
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
const char txt_text_at_line[] = "Linje %ld: %s";
const char txt_text_line_too_long[] = "linjen er for lang";
const char txt_text_bad_char[] = "tegn som menyfilene ikke kan ha";
const char txt_text_bad_indent[] = "innrykket passer ikke i treet";
const char txt_text_read_failed[] = "Kunne ikke lese teksten";
const char txt_text_unknown[] = "ukjent ord først på linjen";
const char txt_text_order[] = "linjen står på feil plass";
const char txt_text_too_long[] = "for lang (høyst %d tegn)";
const char txt_text_colours[] = "fargene er fire heksadesimale tall";
const char txt_text_letter[] = "valget må ha en bokstav fra A til N";
const char txt_text_letter_twice[] = "bokstaven er brukt før i samme meny";
const char txt_text_no_text[] = "valget mangler tekst";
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
const char txt_scan_left_out[] = "%s: %s er utelatt (navnet eller stien er for lang)";
const char txt_scan_cannot_read[] = "Kunne ikke lese %s";
const char txt_scan_root_long[] = "%s: stien er for lang for et valg (høyst %d tegn)";
const char txt_scan_too_deep[] = "%s: %s er utelatt (mer enn %d nivåer med undermenyer)";
const char txt_scan_more[] = "Flere valg";
const char txt_teks_usage[] =
    "VAKOTEKS  --  menyene i denne katalogen som tekst\r\n\n"
    "  VAKOTEKS /E [fil] [/M:meny]  menytreet som tekst (uten fil: til skjermen)\r\n"
    "  VAKOTEKS /I fil [/R]         teksten inn som menyfiler (/R: erstatt)\r\n"
    "  VAKOTEKS /K [/F]             kontroll av menyfilene (/F: fjern det listede)\r\n"
    "  VAKOTEKS /S katalog [fil]    en tekstmeny av programmene i katalogen\r\n";
const char txt_teks_cannot_read[] =
    "Kunne ikke lese tekstfilen";
const char txt_teks_cannot_write[] =
    "Kunne ikke skrive tekstfilen";
const char txt_teks_full_folder[] =
    "Oppgi katalogen med diskenhet og hele stien, som C:\\SPILL";
// ---- terminal front-end (Linux) ----
const char txt_term_too_small[] =
    "Vinduet er for lite (%d x %d). Menyen trenger minst %d x %d tegn: gjør vinduet større.";
