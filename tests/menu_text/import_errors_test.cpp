// A text with a fault imports nothing and names the line of the fault.
#include <gtest/gtest.h>

#include "tests/menu_text/text_fixture.h"
#include "tests/support/builders.h"
#include "tests/support/host_files.h"
#include "tests/support/temp_folder.h"

namespace {

// One faulty text and the report's first line, which carries the number of the line at fault,
// counted from 1.
struct ImportError {
    const char* what;
    std::string text;
    const char* message;  // the first line of the report
};

const std::string item_a = "item A\n  text Tekst\n";

const ImportError import_errors[] = {
    {"unknown word", "heading H\nheadline X\n", "Linje 2: ukjent ord først på linjen"},
    {"odd indent", item_a + "   directory C:\\\n", "Linje 3: innrykket passer ikke i treet"},
    {"tab indent", item_a + "\tdirectory C:\\\n", "Linje 3: innrykket passer ikke i treet"},
    {"item fact at menu level", "text Tekst\n", "Linje 1: innrykket passer ikke i treet"},
    {"submenu lines without submenu", item_a + "    heading X\n",
     "Linje 3: innrykket passer ikke i treet"},
    {"heading after item", item_a + "heading X\n", "Linje 3: linjen står på feil plass"},
    {"colours twice", "colours 1 2 3 4\ncolours 1 2 3 4\n", "Linje 2: linjen står på feil plass"},
    {"facts out of order", item_a + "  command x\n  directory y\n",
     "Linje 4: linjen står på feil plass"},
    {"fact outside an item", "heading H\n  text X\n", "Linje 2: linjen står på feil plass"},
    {"item without text", "item A\n  command x\n", "Linje 2: valget mangler tekst"},
    {"item without text at its end", "item A\nitem B\n  text T\n", "Linje 1: valget mangler tekst"},
    {"empty text", "item A\n  text\n", "Linje 2: valget mangler tekst"},
    {"letter O", "item O\n  text T\n", "Linje 1: valget må ha en bokstav fra A til N"},
    {"two letters", "item AB\n  text T\n", "Linje 1: valget må ha en bokstav fra A til N"},
    {"letter twice", item_a + "# a comment\n\nitem a\n  text T\n",
     "Linje 5: bokstaven er brukt før i samme meny"},
    {"text of 31", "item A\n  text 1234567890123456789012345678901\n",
     "Linje 2: for lang (høyst 30 tegn)"},
    {"heading of 77", "heading " + std::string(77, 'h') + "\n",
     "Linje 1: for lang (høyst 76 tegn)"},
    {"directory of 51", item_a + "  directory C:\\" + std::string(48, 'd') + "\n",
     "Linje 3: for lang (høyst 50 tegn)"},
    {"bad colours", "colours 57 5F 5A\n", "Linje 1: fargene er fire heksadesimale tall"},
    {"colour of five digits", "colours 57 5F 5A 12345\n",
     "Linje 1: fargene er fire heksadesimale tall"},
    {"wait maybe", item_a + "  wait maybe\n", "Linje 3: wait er yes eller no"},
    {"control character", "heading a\x01z\n", "Linje 1: tegn som menyfilene ikke kan ha"},
    {"UTF-8 outside the code page", "heading \xe2\x82\xac\n",
     "Linje 1: tegn som menyfilene ikke kan ha"},
    {"file name with a folder", item_a + "  submenu ..\\VAKO0001.VKO\n",
     "Linje 3: ugyldig filnavn for en undermeny"},
    {"file name too long", item_a + "  submenu VAKO00001.VKO\n",
     "Linje 3: ugyldig filnavn for en undermeny"},
    {"device name", item_a + "  submenu CON\n", "Linje 3: ugyldig filnavn for en undermeny"},
    {"a save's temporary name", item_a + "  submenu VAKO0001.$$$\n",
     "Linje 3: ugyldig filnavn for en undermeny"},
    {"the settings file", item_a + "  submenu vako.cfg\n",
     "Linje 3: ugyldig filnavn for en undermeny"},
    {"the main menu as a submenu", item_a + "  submenu VAKO0000.VKO\n",
     "Linje 3: ugyldig filnavn for en undermeny"},
    {"name twice", item_a + "  submenu VAKO0001.VKO\nitem B\n  text U\n  submenu vako0001.vko\n",
     "Linje 6: filnavnet er brukt før"},
    {"loop",
     item_a + "  submenu VAKO0001.VKO\n    item A\n      text Ned\n      submenu VAKO0001.VKO\n",
     "Linje 6: filnavnet er en meny over denne (en løkke)"},
    {"line too long", "heading " + std::string(400, 'x') + "\n", "Linje 1: linjen er for lang"},
};

// Every case gets an empty folder of its own, so one file left there is enough to show that
// something was written before the fault was found.
TEST(TextImport, AFaultNamesItsLineAndNothingIsWritten) {
    for (const ImportError& e : import_errors) {
        SCOPED_TRACE(e.what);
        TempFolder folder("text-import");
        TextRun run = import_text(folder.path(), e.text);
        EXPECT_FALSE(run.ok);
        ASSERT_FALSE(run.messages.empty());
        EXPECT_EQ(run.messages[0], e.message);
        // The report closes by telling the user that nothing was written, whatever the fault was.
        EXPECT_EQ(run.messages.back(), "Ingen menyer er skrevet.");
        EXPECT_TRUE(folder_files(folder.path()).empty());
    }
}

// Lengths count the characters of the code page, not the bytes of UTF-8.
TEST(TextImport, LengthsInCodePageCharacters) {
    // 25 letters here and 25 below make 50 characters, just the limit for a command, but 75 bytes
    // in UTF-8. Counting bytes would refuse this text.
    std::string fits = item_a + "  command " + std::string(25, 'c');
    for (int i = 0; i < 25; i++) fits += "\xc3\xa6";  // "æ", two bytes in UTF-8
    // The second import needs a folder of its own, since the first one succeeds and leaves files
    // behind.
    TempFolder folder("text-import"), other("text-import");
    EXPECT_TRUE(import_text(folder.path(), fits + "\n").ok);
    // One more character makes 51, so the same text is now refused.
    TextRun run = import_text(other.path(), fits + "c\n");
    ASSERT_FALSE(run.messages.empty());
    EXPECT_EQ(run.messages[0], "Linje 3: for lang (høyst 50 tegn)");
    EXPECT_TRUE(folder_files(other.path()).empty());
}

TEST(TextImport, DeeperThanTheLimit) {
    std::string text, indent;
    // Runs one level past the limit, since depth starts at 0 and the end value is included. Each
    // level adds three lines and moves the next one in by four blanks.
    for (int depth = 0; depth <= TEXT_MAX_DEPTH; depth++) {
        text += indent + "item A\n" + indent + "  text T\n" + indent + "  submenu\n";
        indent += "    ";
    }
    TempFolder folder("text-import");
    TextRun run = import_text(folder.path(), text);
    ASSERT_FALSE(run.messages.empty());
    EXPECT_EQ(run.messages[0], "Linje " + std::to_string(3 * (TEXT_MAX_DEPTH + 1)) +
                                   ": undermenyene går dypere enn 16 nivåer");
    EXPECT_TRUE(folder_files(folder.path()).empty());
}

TEST(TextImport, ExistingMenusOnlyWithReplaceAndFreshNamesPastThem) {
    TempFolder folder("text-import");
    MenuFile old = empty_menu("GAMMEL");
    // Two menus are in place beforehand: the text will replace the first, and the second only
    // occupies its number.
    write_host_file(folder.path() + "/VAKO0000.VKO", menu_bytes(old));
    write_host_file(folder.path() + "/VAKO0001.VKO", menu_bytes(old));
    // Items A, C and D leave the submenu's name open, while B asks for VAKO0002.VKO. D has no
    // lines under its submenu.
    const std::string text =
        "heading NY\n"
        "item A\n  text En\n  submenu\n    heading EN\n"
        "item B\n  text To\n  submenu VAKO0002.VKO\n    heading TO\n"
        "item C\n  text Tre\n  submenu\n    heading TRE\n"
        "item D\n  text Fire\n  submenu\n";
    // Without the replace argument an existing main menu stops the import, and the old file must
    // be intact afterwards.
    TextRun refused = import_text(folder.path(), text);
    ASSERT_FALSE(refused.messages.empty());
    EXPECT_EQ(refused.messages[0], "VAKO0000.VKO finnes fra før");
    EXPECT_EQ(read_host_file(folder.path() + "/VAKO0000.VKO"), menu_bytes(old));

    ASSERT_TRUE(import_text(folder.path(), text, true).ok);
    // Unnamed submenus take the first numbers no file and no name of the
    // text holds, in the order of the text; one without lines gets a name
    // but no file (the menu program builds it when it is entered).
    MenuFile main = empty_menu("NY");
    // Item A gets number 3: 1 is taken by a file, and 2 by item B, although B comes later in the
    // text. So the names given in the text must be known before numbers are handed out. C and D
    // then get 4 and 5.
    set_submenu(&main, 0, "En", "VAKO0003.VKO");
    set_submenu(&main, 1, "To", "VAKO0002.VKO");
    set_submenu(&main, 2, "Tre", "VAKO0004.VKO");
    set_submenu(&main, 3, "Fire", "VAKO0005.VKO");
    auto files = folder_files(folder.path());
    EXPECT_EQ(files["VAKO0000.VKO"], menu_bytes(main));
    EXPECT_EQ(files["VAKO0003.VKO"], menu_bytes(empty_menu("EN")));
    EXPECT_EQ(files["VAKO0002.VKO"], menu_bytes(empty_menu("TO")));
    EXPECT_EQ(files["VAKO0004.VKO"], menu_bytes(empty_menu("TRE")));
    EXPECT_EQ(files["VAKO0001.VKO"], menu_bytes(old));  // not the text's: left alone
    EXPECT_EQ(files.count("VAKO0005.VKO"), 0u);
    // The untouched VAKO0001.VKO, the main menu and the three submenus that have lines.
    EXPECT_EQ(files.size(), 5u);
}

// The example of the README and the manual page, as written there.
TEST(TextImport, TheExampleOfTheManual) {
    // Covers a comment line, colours, a submenu without a name, and a text in quotes. The quotes
    // keep the blank at the end of "Sjakk " and aren't part of the text.
    const std::string text =
        "# Hovedmenyen\n"
        "heading H O V E D M E N Y\n"
        "colours 17 1F 1E 1B\n"
        "item A\n"
        "  text Tekstbehandling\n"
        "  directory C:\\TEKST\n"
        "  command wp\n"
        "  wait yes\n"
        "item B\n"
        "  text Spill og moro\n"
        "  submenu\n"
        "    heading S P I L L\n"
        "    item A\n"
        "      text \"Sjakk \"\n"
        "      directory D:\\SPILL\n"
        "      command chess\n";
    TempFolder folder("text-import");
    TextRun run = import_text(folder.path(), text);
    // The first message is printed on failure; the check for an empty list keeps the index valid.
    ASSERT_TRUE(run.ok) << (run.messages.empty() ? "" : run.messages[0]);
    MenuFile main = empty_menu("H O V E D M E N Y");
    // The four numbers of the colours line are hexadecimal and stand for frame, item, heading and
    // top line, in that order.
    main.frame_colour = 0x17, main.item_colour = 0x1F, main.heading_colour = 0x1E,
    main.topline_colour = 0x1B;
    set_item(&main, 0, "Tekstbehandling", "C:\\TEKST", "wp", 1);
    // The folder is empty and no name is given in the text, so the first free number is 1.
    set_submenu(&main, 1, "Spill og moro", "VAKO0001.VKO");
    // The submenu has no colours line, so it keeps the colours empty_menu() gives.
    MenuFile games = empty_menu("S P I L L");
    // An item without a wait line gets 0, where "wait yes" in the main menu gave 1.
    set_item(&games, 0, "Sjakk ", "D:\\SPILL", "chess", 0);
    auto files = folder_files(folder.path());
    EXPECT_EQ(files.size(), 2u);
    EXPECT_EQ(files["VAKO0000.VKO"], menu_bytes(main));
    EXPECT_EQ(files["VAKO0001.VKO"], menu_bytes(games));
}

}  // namespace
