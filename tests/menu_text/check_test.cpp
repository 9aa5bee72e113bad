// check: one line for each kind of damage in a small folder, and its fix
// takes away only what it listed as removable.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "tests/menu_text/text_fixture.h"
#include "tests/support/builders.h"
#include "tests/support/host_files.h"
#include "tests/support/temp_folder.h"

namespace {

using Put = std::function<void(const std::string& folder)>;

// An existing file of that name is replaced, so a case can start from put_sound() and then
// overwrite one menu.
void put(const std::string& folder, const std::string& name, const MenuFile& m) {
    write_host_file(folder + "/" + name, menu_bytes(m));
}

// The main menu with a command in C:\TEKST and a submenu VAKO0001.VKO.
MenuFile main_menu() {
    // Item index 0 is letter A, so the submenu at index 1 is the "valg B" of the findings.
    MenuFile m = empty_menu();
    set_item(&m, 0, "Tekst", "C:\\TEKST", "wp", 0);
    set_submenu(&m, 1, "Spill", "VAKO0001.VKO");
    return m;
}

// The folder without faults that many cases start from before they damage one thing.
void put_sound(const std::string& f) {
    put(f, "VAKO0000.VKO", main_menu());
    put(f, "VAKO0001.VKO", empty_menu("SPILL"));
}

// findings lists the whole report in its order. Each name in removed must also have a finding, as
// the test compares the two counts to tell whether anything is left.
struct CheckCase {
    const char* what;
    Put setup;
    std::vector<std::string> findings;
    std::vector<std::string> removed;  // by the fix
};

// The check is told that D:\BORTE is missing, so C:\TEKST in the main menu gives no finding.
const CheckCase check_cases[] = {
    {"sound, with the programs and the settings beside the menus",
     [](const std::string& f) {
         put_sound(f);
         // The programs and settings are known by name and aren't read as menus, so their contents
         // give no finding.
         for (const char* other :
              {"VAKO.COM", "VAKO.CFG", "VAKOMAIN.EXE", "VAKOTEKS.EXE", "VAKO.BAT"})
             write_host_file(f + "/" + other, "not a menu");
         MenuFile m = main_menu();
         // A submenu may have a name outside the numbered VAKO series, and a program with the same
         // base name beside it is no fault.
         set_submenu(&m, 1, "Spill", "SPILL.VKO");
         put(f, "VAKO0000.VKO", m);
         std::filesystem::rename(f + "/VAKO0001.VKO", f + "/SPILL.VKO");
         write_host_file(f + "/SPILL.EXE", "a program of the menu's name");
     },
     {},
     {}},
    {"empty folder", [](const std::string&) {}, {}, {}},
    {"submenu file missing",
     [](const std::string& f) { put(f, "VAKO0000.VKO", main_menu()); },
     {"VAKO0000.VKO: valg B viser til VAKO0001.VKO, som mangler"},
     {}},
    {"short file",
     [](const std::string& f) {
         put_sound(f);
         // One byte short of the 2531 of a full menu file, the smallest damage of this kind. The
         // next case has one byte too many.
         write_host_file(f + "/VAKO0001.VKO", menu_bytes(empty_menu()).substr(0, 2530));
     },
     {"VAKO0001.VKO: skadet, for kort (menyen viser den tom)"},
     {}},
    {"long file",
     [](const std::string& f) {
         put_sound(f);
         write_host_file(f + "/VAKO0001.VKO", menu_bytes(empty_menu()) + "x");
     },
     {"VAKO0001.VKO: skadet, for lang (menyen leser bare starten)"},
     {}},
    {"text without its end",
     [](const std::string& f) {
         put_sound(f);
         MenuFile m = empty_menu("SPILL");
         set_item(&m, 0, "1234567890123456789012345678901");  // fills the field
         put(f, "VAKO0001.VKO", m);
     },
     {"VAKO0001.VKO: skadet, en tekst uten slutt eller med styretegn"},
     {}},
    {"unreadable: a folder under a submenu's name",
     [](const std::string& f) {
         put(f, "VAKO0000.VKO", main_menu());
         // The name exists but can't be opened as a file, which is reported differently from a
         // missing one.
         std::filesystem::create_directory(f + "/VAKO0001.VKO");
     },
     {"VAKO0001.VKO: kan ikke åpnes"},
     {}},
    {"bad submenu name",
     [](const std::string& f) {
         MenuFile m = main_menu();
         set_submenu(&m, 1, "Spill", "..\\X.VKO");
         put(f, "VAKO0000.VKO", m);
     },
     {"VAKO0000.VKO: valg B har et ugyldig filnavn for undermenyen"},
     {}},
    {"loop",
     [](const std::string& f) {
         put(f, "VAKO0000.VKO", main_menu());
         MenuFile games = empty_menu("SPILL");
         // Index 4 is letter E. The finding names the file that holds the link back, not the menu
         // it leads to.
         set_submenu(&games, 4, "Tilbake", "VAKO0000.VKO");
         put(f, "VAKO0001.VKO", games);
     },
     {"VAKO0001.VKO: valg E viser tilbake til VAKO0000.VKO (en løkke)"},
     {}},
    {"one file for two items",
     [](const std::string& f) {
         MenuFile m = main_menu();
         // Index 9 is letter J. File names are compared without regard to case, and the message
         // quotes the name as the menu spells it.
         set_submenu(&m, 9, "Spill igjen", "vako0001.vko");
         put(f, "VAKO0000.VKO", m);
         put(f, "VAKO0001.VKO", empty_menu("SPILL"));
     },
     {"VAKO0000.VKO: valg J viser til vako0001.vko, som et annet valg også viser til"},
     {}},
    {"missing directories, in a submenu and in its menu after it",
     [](const std::string& f) {
         MenuFile m = main_menu();
         // The submenu hangs on item B and is gone through when B is reached, so its finding comes
         // before the one for item C of the main menu.
         set_item(&m, 2, "Post", "D:\\BORTE", "mail");
         put(f, "VAKO0000.VKO", m);
         MenuFile games = empty_menu("SPILL");
         set_item(&games, 2, "Sjakk", "D:\\BORTE", "chess");
         put(f, "VAKO0001.VKO", games);
     },
     {"VAKO0001.VKO: valg C: katalogen D:\\BORTE finnes ikke",
      "VAKO0000.VKO: valg C: katalogen D:\\BORTE finnes ikke"},
     {}},
    {"unreferenced submenus, a subtree of them",
     [](const std::string& f) {
         put_sound(f);
         MenuFile lost = empty_menu("BORTE");
         // VAKO0003.VKO is referred to only by a menu that nothing refers to, so both are listed
         // and removed. NOTES.TXT isn't a menu file and stays.
         set_submenu(&lost, 0, "Under", "VAKO0003.VKO");
         put(f, "VAKO0002.VKO", lost);
         put(f, "VAKO0003.VKO", empty_menu("UNDER"));
         write_host_file(f + "/NOTES.TXT", "not a menu");
     },
     {"VAKO0002.VKO: undermenyfil som ingen meny viser til",
      "VAKO0003.VKO: undermenyfil som ingen meny viser til"},
     {"VAKO0002.VKO", "VAKO0003.VKO"}},
    {"leftovers of saves",
     [](const std::string& f) {
         put_sound(f);
         // Both VAKO0001.VKO and VAKO.CFG exist beside their temporary files, so these are mere
         // leftovers and may go. The 402 zero bytes are a full settings file: 2 for the minutes
         // and 10 slots of 40.
         write_host_file(f + "/VAKO0001.$$$", menu_bytes(empty_menu()));
         write_host_file(f + "/VAKO0000.$$O", "half");
         write_host_file(f + "/VAKO.$$$", "settings half");
         write_host_file(f + "/VAKO.CFG", std::string(402, '\0'));
     },
     {"VAKO.$$$: rest etter en avbrutt lagring", "VAKO0000.$$O: rest etter en avbrutt lagring",
      "VAKO0001.$$$: rest etter en avbrutt lagring"},
     {"VAKO.$$$", "VAKO0000.$$O", "VAKO0001.$$$"}},
    {"an interrupted save the menu program puts back",
     [](const std::string& f) {
         put(f, "VAKO0000.VKO", main_menu());
         // Here VAKO0001.VKO itself is missing and the temporary file holds the whole menu. It may
         // be the only copy, so the fix must not take it away.
         write_host_file(f + "/VAKO0001.$$$", menu_bytes(empty_menu("SPILL")));
     },
     {"VAKO0000.VKO: valg B viser til VAKO0001.VKO, som mangler",
      "VAKO0001.$$$: avbrutt lagring; menyen henter filen tilbake"},
     {}},
    {"kept copy of a damaged file",
     [](const std::string& f) {
         put_sound(f);
         // A kept copy is reported but stays even with the fix, so the folder still isn't ok
         // afterwards.
         write_host_file(f + "/VAKO0001.001", "damaged bytes");
     },
     {"VAKO0001.001: tatt vare på fra en skadet fil (fjernes ikke)"},
     {}},
};

// Each folder is checked twice. The plain check must report and change nothing; the fix must
// repeat the same findings, add one "fjernet" line for each file it removes, and leave the other
// files byte for byte.
TEST(TextCheck, FindingsAndWhatTheFixRemoves) {
    for (const CheckCase& c : check_cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder("text-check");
        c.setup(folder.path());
        auto before = folder_files(folder.path());
        TextRun run = check_folder(folder.path(), false, {"D:\\BORTE"});
        EXPECT_EQ(run.messages, c.findings);
        EXPECT_EQ(run.ok, c.findings.empty());
        EXPECT_EQ(folder_files(folder.path()), before);

        TextRun fixed = check_folder(folder.path(), true, {"D:\\BORTE"});
        std::vector<std::string> expected = c.findings;
        for (const std::string& name : c.removed) {
            expected.push_back(name + ": fjernet");
            // Turns the picture from before into the one expected after the fix.
            before.erase(name);
        }
        EXPECT_EQ(fixed.messages, expected);
        EXPECT_EQ(folder_files(folder.path()), before);
        // Only what could not be removed is left to find.
        EXPECT_EQ(fixed.ok, c.findings.size() == c.removed.size());
    }
}

}  // namespace
