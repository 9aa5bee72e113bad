// F2, F3 and F4 on the menu on screen, with the files they write and delete.
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "edit_fixture.h"
#include "menu/core/launcher.h"
#include "menu/core/menu_state.h"
#include "menu/edit/heading_editor.h"
#include "menu/edit/item_delete.h"
#include "menu/edit/item_editor.h"
#include "menu/main/screen_setup.h"
#include "texts/texts.h"

namespace {

// The length is bounded by the field size, so a field filled to its last byte, with no terminating
// zero, is still read correctly.
std::string text_of(const char* field, size_t size) {
    return std::string(field, strnlen(field, size));
}
// Works on arrays only: given a pointer, sizeof would yield the pointer's size and cut the text
// short.
#define TEXT(field) text_of(field, sizeof(field))

// The menu with a plain item A and a submenu item B whose file holds one plain item.
class ItemEditorTest : public EditTest {
protected:
    // Item B gets its plain fields first and becomes a submenu afterwards, so a directory, a
    // command and a wait flag lie beneath the submenu. The tests that turn it back expect to find
    // them again.
    void SetUp() override {
        EditTest::SetUp();
        main = empty_menu("HOVEDMENY");
        set_item(&main, 0, "Spill", "C:\\SPILL", "spill.exe", 1);
        set_item(&main, 1, "Verktoy", "C:\\UTIL", "nc", 1);
        set_submenu(&main, 1, "Verktoy", "VAKO0001.VKO");
        set_item(&main, 2, "Tekst", "C:\\TEKST", "wp");
        put_menu("VAKO0000.VKO", main);
        MenuFile sub = empty_menu("V E R K T O Y");
        set_item(&sub, 0, "Norton", "C:\\NC", "nc");
        put_menu("VAKO0001.VKO", sub);
    }
    // Returns 0 when edit_item came back within the script and 124 when it still wanted a key. The
    // item reaches the program through the block that run builds, so current_item is set first.
    int edit(int item, const std::string& script) {
        current_item = item;
        return run(script, [] {
            start_menu();
            edit_item();
        });
    }
    // Hides the C library function of the same name inside the fixture, which is why a test that
    // deletes a file itself writes std::remove.
    int remove(int item, const std::string& script) {
        current_item = item;
        return run(script, [] {
            start_menu();
            delete_item();
        });
    }
    // Gives VAKO0001.VKO a submenu item of its own.
    void nest_submenu() {
        // VAKO0002.VKO is named here but not created: the submenu item alone must be enough for
        // the program to refuse.
        MenuFile sub = empty_menu("V E R K T O Y");
        set_submenu(&sub, 3, "Mer", "VAKO0002.VKO");
        put_menu("VAKO0001.VKO", sub);
    }
    // What VAKO0000.VKO holds at the start of a test. Tests change it and write it again, or
    // compare the saved file and the program's own image with it.
    MenuFile main;
};

TEST_F(ItemEditorTest, YesOnPlainItemWritesNewSubmenuFileAndThenTheMenu) {
    // Enter leaves the text as it is and J answers the submenu question with yes. No further field
    // follows for a submenu, so the script ends there.
    ASSERT_EQ(edit(0, "key Enter\nkey J\n"), 0);
    ASSERT_TRUE(exists("VAKO0002.VKO"));  // 0 and 1 are taken
    MenuFile sub = read_menu("VAKO0002.VKO");
    EXPECT_EQ(TEXT(sub.heading), "S P I L L");
    // The plus gives the check a promoted copy of the field instead of a reference to it, and a
    // byte is then printed as a number.
    EXPECT_EQ(+sub.format_word, 369);
    EXPECT_EQ(+sub.item_colour, +main.item_colour);
    for (int16_t i = 0; i < MENU_ITEMS; i++) {
        EXPECT_EQ(sub.items[i].letter, item_letter(i));
        EXPECT_EQ(sub.items[i].text[0], 0);
    }
    MenuFile saved = read_menu("VAKO0000.VKO");
    const MenuItem& a = saved.items[0];
    EXPECT_EQ(+a.is_submenu, 1);
    EXPECT_EQ(TEXT(a.submenu_file), "VAKO0002.VKO");
    // Kept for the day the item is turned back.
    EXPECT_EQ(TEXT(a.directory), "C:\\SPILL");
    EXPECT_EQ(TEXT(a.command), "spill.exe");
    EXPECT_EQ(+a.wait, 1);
    // The menu on screen is back in the image and the block.
    EXPECT_EQ(TEXT(menu.heading), "HOVEDMENY");
    EXPECT_EQ(TEXT(comm.menu_file), "VAKO0000.VKO");
    EXPECT_EQ(heading_seed[0], 0);
}

// Spreading puts a blank between all characters, so a blank in the text becomes three. A text of n
// characters takes 2n - 1: the 30 of the last case become 59.
TEST_F(ItemEditorTest, NewSubmenuHeadingIsUpperCasedAndSpreadWhenItFits) {
    struct Case {
        const char* text;
        const char* heading;
    } cases[] = {
        {"Spill og moro", "S P I L L   O G   M O R O"},
        {"x", "X"},
        {"abcdefghijklmnopqrstuvwxyz1234",
         "A B C D E F G H I J K L M N O P Q R S T U V W X Y Z 1 2 3 4"},
    };
    for (const Case& c : cases) {
        set_item(&main, 0, c.text);
        put_menu("VAKO0000.VKO", main);
        // The file of the previous case would make VAKO0002.VKO a taken name. The new heading
        // would then go to VAKO0003.VKO and the check would read the old one.
        std::remove(path("VAKO0002.VKO").c_str());
        ASSERT_EQ(edit(0, "key Enter\nkey J\n"), 0) << c.text;
        EXPECT_EQ(TEXT(read_menu("VAKO0002.VKO").heading), c.heading);
    }
}

// After the video set-up has run again (a command the menu ran itself), a new
// menu gets the default colours; the menu on screen keeps its own.
TEST_F(ItemEditorTest, NewSubmenuAfterVideoSetUpGetsDefaultColoursMenuKeepsItsOwn) {
    // All four differ from the default colours, so a new menu that copied its parent's colours
    // would be told apart from one that got the defaults.
    main.frame_colour = 0x17;
    main.item_colour = 0x1F;
    main.heading_colour = 0x1A;
    main.topline_colour = 0x1E;
    put_menu("VAKO0000.VKO", main);
    ASSERT_EQ(run("key Enter\nkey J\n",
                  [] {
                      start_menu();
                      init_screen();
                      edit_item();
                  }),
              0);
    MenuFile sub = read_menu("VAKO0002.VKO");
    EXPECT_EQ(+sub.frame_colour, 0x57);
    EXPECT_EQ(+sub.item_colour, 0x5F);
    // item_attr and frame_attr are the colours the program draws with. Making the submenu must not
    // leave the new menu's defaults in them.
    EXPECT_EQ(item_attr, 0x1F);
    EXPECT_EQ(frame_attr, 0x17);
}

TEST_F(ItemEditorTest, EscOrEmptiedTextStoresNothingAndCreatesNoFile) {
    // The third script takes the five letters of "Spill" away one by one. In the fourth the typed
    // backslash replaces the old text and Home Del removes it again, so the field is empty when
    // Down leaves it. The last one completes several fields before its Esc, and none of them may
    // be kept.
    const char* scripts[] = {
        "key Esc\n",
        "type Nytt navn\nkey Esc\n",
        "key End Backspace Backspace Backspace Backspace Backspace\nkey Enter\n",
        "type \\\nkey Home Del\nkey Down\n",
        "key Enter Enter\ntype D:\\ANNET\nkey Down\ntype ny\nkey Esc\n",
    };
    std::vector<uint8_t> before = read_file("VAKO0000.VKO");
    for (const char* script : scripts) {
        ASSERT_EQ(edit(0, script), 0) << script;
        EXPECT_EQ(read_file("VAKO0000.VKO"), before) << script;
        // The exact list also catches a temporary file left behind, not just a new submenu file.
        EXPECT_EQ(file_names(), (std::vector<std::string>{"VAKO0000.VKO", "VAKO0001.VKO"}));
        EXPECT_EQ(TEXT(menu.items[0].text), "Spill") << script;
    }
}

TEST_F(ItemEditorTest, FieldsAreStoredWithTheDirectoryTidied) {
    struct Case {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"C:\\ SPILL\\", "C:\\SPILL"},
        {"\\", "\\"},
        {"C:\\", "C:\\"},
        {"c : \\", "c:\\"},
        {"C:\\\\", "C:\\"},
        {"\\\\", "\\"},
        {"C:", "C:"},
        {" d : \\ x ", "d:\\x"},
    };
    for (const Case& c : cases) {
        // The second Enter accepts the standing answer to the submenu question, which is no for a
        // plain item. The last N answers the wait question; the item started with wait 1, so the 0
        // below shows that the answer was stored.
        std::string script = std::string("type Moro\nkey Enter Enter\ntype ") + c.typed +
                             "\nkey Enter\ntype go.bat\nkey Enter\nkey N\n";
        ASSERT_EQ(edit(0, script), 0) << c.typed;
        const MenuItem& a = read_menu("VAKO0000.VKO").items[0];
        EXPECT_EQ(TEXT(a.text), "Moro");
        EXPECT_EQ(TEXT(a.directory), c.stored) << c.typed;
        EXPECT_EQ(TEXT(a.command), "go.bat");
        EXPECT_EQ(+a.wait, 0);
        EXPECT_EQ(+a.is_submenu, 0);
    }
}

TEST_F(ItemEditorTest, TurningSubmenuBackAsksAndKeepsItUnlessYes) {
    // Enter counts as no here, so a file is deleted only after an explicit J.
    const char* answers[] = {"key Enter", "key N", "key Esc"};
    for (const char* answer : answers) {
        // The first N turns the submenu off and brings up the warning. The answer comes after the
        // snapshot, so the question is still on screen when it is taken.
        ASSERT_EQ(edit(1, std::string("key Enter\nkey N\nsnap question\n") + answer + "\n"), 0);
        EXPECT_NE(snap_row("question", 11).find("OBS: Den tidligere undermenyen vil bli slettet!"),
                  std::string::npos);
        EXPECT_NE(snap_row("question", 12).find("Fortsette?"), std::string::npos);
        EXPECT_TRUE(exists("VAKO0001.VKO")) << answer;
        const MenuItem& b = read_menu("VAKO0000.VKO").items[1];
        EXPECT_EQ(+b.is_submenu, 1) << answer;
        EXPECT_EQ(TEXT(b.submenu_file), "VAKO0001.VKO") << answer;
    }
}

TEST_F(ItemEditorTest, YesTurnsSubmenuBackDeletesItsFileAndShowsTheOldCommand) {
    // J confirms the deletion, after which the editor goes on to the plain item's fields. The
    // snapshot is taken there, and PgDn finishes and stores.
    ASSERT_EQ(edit(1, "key Enter\nkey N\nkey J\nsnap fields\nkey PgDn\n"), 0);
    // Window rows 6, 8 and 10 are screen rows 12, 14 and 16; columns start at 6.
    EXPECT_EQ(snap_row("fields", 12).substr(7, 30), "Diskenhet / katalog [C:\\UTIL  ");
    EXPECT_EQ(snap_row("fields", 14).substr(7, 24), "Startkommando       [nc ");
    EXPECT_EQ(snap_row("fields", 16).substr(7, 25), "Vent p\x86 tast?       [Ja ]");
    EXPECT_FALSE(exists("VAKO0001.VKO"));
    const MenuItem& b = read_menu("VAKO0000.VKO").items[1];
    EXPECT_EQ(+b.is_submenu, 0);
    // Only the file name is cleared. The plain fields that lay beneath the submenu come back into
    // use unchanged.
    EXPECT_EQ(TEXT(b.submenu_file), "");
    EXPECT_EQ(TEXT(b.directory), "C:\\UTIL");
    EXPECT_EQ(TEXT(b.command), "nc");
    EXPECT_EQ(+b.wait, 1);
}

// Deleting the submenu file would leave the menus below it with no item leading to them, so both
// ways of losing it are refused.
TEST_F(ItemEditorTest, SubmenuWithSubmenusCanNeitherBeTurnedBackNorDeleted) {
    nest_submenu();
    std::vector<uint8_t> before = read_file("VAKO0000.VKO");
    ASSERT_EQ(edit(1, "key Enter\nkey N\nsnap refused\nkey Esc\n"), 0);
    EXPECT_NE(snap_row("refused", 7).find(txt_edit_has_submenus), std::string::npos);
    EXPECT_EQ(read_file("VAKO0000.VKO"), before);  // stored again as it was

    ASSERT_EQ(remove(1, "snap refused\nkey Esc\n"), 0);
    EXPECT_NE(snap_row("refused", 7).find(txt_delete_has_submenus), std::string::npos);
    EXPECT_EQ(read_file("VAKO0000.VKO"), before);
    EXPECT_TRUE(exists("VAKO0001.VKO"));
}

TEST_F(ItemEditorTest, DeleteAsksThenEmptiesTheSlotInPlace) {
    // The question stands on row 11 for a plain item and one row lower for a submenu, whose
    // warning takes row 11. Any answer but J keeps the item.
    struct Case {
        int item;
        const char* answer;
        bool deleted;
        int prompt_row;
    } cases[] = {
        {0, "key J", true, 11},    {0, "key N", false, 11}, {0, "key Enter", false, 11},
        {0, "key Esc", false, 11}, {1, "key J", true, 12},  {1, "key Esc", false, 12},
    };
    for (const Case& c : cases) {
        // Both files are written anew for each case, as an earlier J may have emptied the slot or
        // deleted the submenu file. The submenu is empty here, so deletion is not refused.
        put_menu("VAKO0000.VKO", main);
        put_menu("VAKO0001.VKO", empty_menu("V E R K T O Y"));
        std::vector<uint8_t> before = read_file("VAKO0000.VKO");
        ASSERT_EQ(remove(c.item, std::string("snap ask\n") + c.answer + "\n"), 0);
        EXPECT_NE(snap_row("ask", c.prompt_row).find("Skal valget slettes?"), std::string::npos)
            << c.item << c.answer;
        if (c.item == 1)
            EXPECT_NE(snap_row("ask", 11).find("OBS: Dette er en undermeny!"), std::string::npos);
        if (!c.deleted) {
            EXPECT_EQ(read_file("VAKO0000.VKO"), before) << c.item << c.answer;
            EXPECT_TRUE(exists("VAKO0001.VKO"));
            continue;
        }
        MenuFile saved = read_menu("VAKO0000.VKO");
        MenuItem expected = main.items[c.item];
        // The whole record is cleared, any padding included, because it is compared byte by byte
        // with the saved one. Only the letter is put back: a slot keeps its place and letter, and
        // later items do not move up.
        std::memset(&expected, 0, sizeof expected);
        expected.letter = (char)('A' + c.item);
        EXPECT_EQ(std::memcmp(&saved.items[c.item], &expected, sizeof expected), 0);
        for (int i = 0; i < MENU_ITEMS; i++)
            if (i != c.item)
                EXPECT_EQ(std::memcmp(&saved.items[i], &main.items[i], sizeof(MenuItem)), 0);
        EXPECT_EQ(exists("VAKO0001.VKO"), c.item != 1);
    }
}

TEST_F(ItemEditorTest, DeleteOnFreeSlotOpensNothing) {
    std::vector<uint8_t> before_file = read_file("VAKO0000.VKO");
    ASSERT_EQ(remove(5, "key Esc\n"), 0);
    // Item 5 is a free slot. A question would have taken the Esc, so a script with keys left shows
    // that none was asked.
    EXPECT_FALSE(pc->script_done());  // no key was read
    EXPECT_EQ(read_file("VAKO0000.VKO"), before_file);
}

// A submenu file name comes from a menu file: only a bare VAKO%04d.VKO other
// than the main menu is ever deleted.
TEST_F(ItemEditorTest, OnlyBareSubmenuFileNamesAreDeleted) {
    std::filesystem::create_directory(path("work"));
    // The program runs in work while X.VKO lies one folder up, where "..\X.VKO" would reach it.
    // The menu on screen is VAKO0005.VKO, so that the main menu VAKO0000.VKO can be named as a
    // submenu.
    options.dir = path("work");
    menu_file = "VAKO0005.VKO";
    put_bytes("X.VKO", {1, 2, 3});
    // In order: a path, another kind of name, the main menu, too few digits, the main menu in
    // lower case, and a name with a drive.
    const char* names[] = {"..\\X.VKO",  "FOO.TXT",      "VAKO0000.VKO",
                           "VAKO01.VKO", "vako0000.vko", "C:VAKO0001.VKO"};
    for (const char* name : names) {
        // Round 0 turns the item back in the editor, round 1 deletes it. Each round changes the
        // menu, so all the files are set up again.
        for (int f3 = 0; f3 < 2; f3++) {
            MenuFile here = empty_menu("HER");
            set_submenu(&here, 0, "Farlig", name);
            put_menu("work/VAKO0005.VKO", here);
            put_menu("work/VAKO0000.VKO", empty_menu("H O V E D M E N Y"));
            put_menu("work/VAKO0001.VKO", empty_menu("EN"));
            put_bytes("work/FOO.TXT", {4, 5, 6});
            put_bytes("work/VAKO01.VKO", {7});
            if (f3) ASSERT_EQ(remove(0, "key J\n"), 0) << name;
            else ASSERT_EQ(edit(0, "key Enter\nkey N\nkey J\nkey PgDn\n"), 0) << name;
            // The item itself is changed as asked whatever name it carries; only the deletion of
            // the file is left out.
            EXPECT_EQ(+read_menu("work/VAKO0005.VKO").items[0].is_submenu, 0) << name;
            EXPECT_TRUE(exists("X.VKO")) << name;
            EXPECT_TRUE(exists("work/FOO.TXT")) << name;
            EXPECT_TRUE(exists("work/VAKO0000.VKO")) << name;
            EXPECT_TRUE(exists("work/VAKO0001.VKO")) << name;
            EXPECT_TRUE(exists("work/VAKO01.VKO")) << name;
        }
    }
}

TEST_F(ItemEditorTest, SubmenuFileIsDeletedByItsNameInAnyCase) {
    for (int f3 = 0; f3 < 2; f3++) {
        SCOPED_TRACE(f3 ? "F3" : "F2, turned back");
        MenuFile m = main;
        set_item(&m, 1, "Verktoy");
        // The menu holds the name in lower case and the disk has it in upper case. DOS treats the
        // two as the same file, so the deletion must find it even where the host's file system
        // tells them apart.
        set_submenu(&m, 1, "Verktoy", "vako0001.vko");
        put_menu("VAKO0000.VKO", m);
        put_menu("VAKO0001.VKO", empty_menu("V E R K T O Y"));
        if (f3) ASSERT_EQ(remove(1, "key J\n"), 0);
        else ASSERT_EQ(edit(1, "key Enter\nkey N\nkey J\nkey PgDn\n"), 0);
        EXPECT_EQ(+read_menu("VAKO0000.VKO").items[1].is_submenu, 0);
        EXPECT_FALSE(exists("VAKO0001.VKO"));
    }
}

// A plain item that still carries the name of some file (here the submenu
// file of item B) is not asked about it and never takes it: made a submenu,
// it gets a fresh name, and the named file stays as it was.
TEST_F(ItemEditorTest, PlainItemIgnoresALeftoverSubmenuName) {
    struct Case {
        const char* keys;
        int16_t is_submenu;
        const char* file;
    } cases[] = {
        {"key Enter\nkey Enter\nsnap next\nkey PgDn\n", 0, ""},
        {"key Enter\nkey J\n", 1, "VAKO0002.VKO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        MenuFile m = main;
        set_item(&m, 2, "Tekst", "C:\\TEKST", "wp");
        // Set by hand, since set_submenu would also make the item a submenu. The item stays plain
        // with just the name in it.
        std::strcpy(m.items[2].submenu_file, "VAKO0001.VKO");
        put_menu("VAKO0000.VKO", m);
        std::vector<uint8_t> sub = read_file("VAKO0001.VKO");
        ASSERT_EQ(edit(2, c.keys), 0);
        // Only the first case takes a snapshot. The warning could stand on any row, so all 25 are
        // searched.
        if (std::strstr(c.keys, "snap"))
            for (int y = 1; y <= 25; y++)
                EXPECT_EQ(snap_row("next", y).find("OBS"), std::string::npos);
        MenuFile saved = read_menu("VAKO0000.VKO");
        EXPECT_EQ(+saved.items[2].is_submenu, c.is_submenu);
        // The leftover name does not survive either way: it is cleared when the item stays plain,
        // and replaced by the first free name when it becomes a submenu.
        EXPECT_EQ(TEXT(saved.items[2].submenu_file), c.file);
        EXPECT_EQ(read_file("VAKO0001.VKO"), sub);
    }
}

// A folder under a submenu file's name is a taken name.
TEST_F(ItemEditorTest, NewSubmenuNamePassesAFolder) {
    // Files 0 and 1 exist and the folder takes 2, so the search has to go on to 3.
    std::filesystem::create_directory(dir / "VAKO0002.VKO");
    ASSERT_EQ(edit(0, "key Enter\nkey J\n"), 0);
    EXPECT_EQ(TEXT(read_menu("VAKO0000.VKO").items[0].submenu_file), "VAKO0003.VKO");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "VAKO0002.VKO"));
    EXPECT_TRUE(exists("VAKO0003.VKO"));
}

// A save that fails takes the whole edit back: the image is the menu on disk,
// and a submenu file made for it, or kept from it, is as it was.
TEST_F(ItemEditorTest, FailedSaveTakesTheEditBack) {
    // The faults hit different stages of an edit. In the second case the new submenu file is
    // already complete when the menu cannot be saved, so it has to be removed again. In the last
    // two the old submenu file must still be there after the menu save has failed. Each script has
    // one Esc more than the same edit needs when it succeeds.
    struct Case {
        const char* what;
        bool f3;
        const char* keys;
        int item;
        FileFault fault;
    } cases[] = {
        {"new submenu file",
         false,
         "key Enter\nkey J\nkey Esc\n",
         0,
         {FileOp::create, "VAKO0002.$$$", 0, -1}},
        {"menu after new submenu",
         false,
         "key Enter\nkey J\nkey Esc\n",
         0,
         {FileOp::create, "VAKO0000.$$$", 0, -1}},
        {"turned back",
         false,
         "key Enter\nkey N\nkey J\nkey PgDn\nkey Esc\n",
         1,
         {FileOp::write, "", 10, -1}},
        {"deleted", true, "key J\nkey Esc\n", 1, {FileOp::rename, "VAKO0000.$$$", 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        put_menu("VAKO0000.VKO", main);
        std::vector<uint8_t> sub = read_file("VAKO0001.VKO");
        // Assigned anew in each round, so that a run meets just its own fault.
        before_run = [&](SimPc& p) { p.faults.push_back(c.fault); };
        ASSERT_EQ(c.f3 ? remove(c.item, c.keys) : edit(c.item, c.keys), 0);
        // The image in memory is compared whole, so a single field left changed by the abandoned
        // edit would show.
        EXPECT_EQ(std::memcmp(&menu, &main, sizeof menu), 0);
        EXPECT_EQ(read_file("VAKO0001.VKO"), sub);
        EXPECT_EQ(file_names(), (std::vector<std::string>{"VAKO0000.VKO", "VAKO0001.VKO"}));
    }
}

TEST_F(ItemEditorTest, HeadingIsUpperCasedAndSavedUnlessEsc) {
    std::memset(main.heading, 0, sizeof main.heading);
    std::strcpy(main.heading, "Min meny");
    put_menu("VAKO0000.VKO", main);
    std::vector<uint8_t> before = read_file("VAKO0000.VKO");
    ASSERT_EQ(run("type Ny\nkey Esc\n",
                  [] {
                      start_menu();
                      edit_heading();
                  }),
              0);
    EXPECT_EQ(read_file("VAKO0000.VKO"), before);
    // The file still says "Min meny", yet the screen shows capitals. Inside the frame are 78
    // columns, and 35 + 8 + 35 fills them, so nothing of the abandoned "Ny" is left either.
    EXPECT_EQ(row(5).substr(1, 78), std::string(35, ' ') + "MIN MENY" + std::string(35, ' '));
    EXPECT_EQ(pc->attr_at(40, 5), 0x5A);

    // The typed text holds per cent signs on purpose: used as a format string it would come out
    // changed. Only the upper-casing may touch it, which turns %s into %S.
    ASSERT_EQ(run("type 50% rabatt %s\nkey Enter\n",
                  [] {
                      start_menu();
                      edit_heading();
                  }),
              0);
    EXPECT_EQ(TEXT(read_menu("VAKO0000.VKO").heading), "50% RABATT %S");
    // 80 / 2 - 13 / 2 + 1 = 35: shown as plain text, the per cent signs as they are.
    EXPECT_EQ(row(5).substr(34, 13), "50% RABATT %S");
}

}  // namespace
