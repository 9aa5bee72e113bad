// Menu files on disk: building, the three layouts, short files, saving, the
// names of submenu files, and names from outside that must stay bare.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <new>
#include <vector>

#include "menu/core/menu_file.h"
#include "menu/core/menu_state.h"
#include "menu/core/safe_save.h"
#include "tests/support/guard_pages.h"
#include "tests/menu/menu_run.h"
#include "tests/support/host_files.h"

using MenuFileTest = MenuRun;

// Low byte first, as the words lie in the file: 369 is 0x171 and becomes the bytes 71 01.
static std::string le16(int v) { return std::string{(char)(v & 0xFF), (char)(v >> 8 & 0xFF)}; }
// Pads with NULs up to size and cuts a longer text, so a field takes exactly its bytes and the
// offsets after it stay right.
static std::string field(const std::string& text, size_t size) {
    std::string f = text;
    f.resize(size, '\0');
    return f;
}

TEST_F(MenuFileTest, FreshDirectoryBuildsTheMainMenu) {
    ASSERT_EQ(run("key AltX\n"), 0);
    // Laid out by offset, independently of the program's record.
    std::string want = field("Datafil for VAKOLINE.\r\n\x1a", 30) + le16(369) +
                       field("H O V E D M E N Y", 77) + le16(0x57) + le16(0x5F) + le16(0x5A) +
                       le16(0x5E);
    for (int i = 0; i < 14; i++) want += field(std::string(1, (char)('A' + i)), 171);
    want += std::string(20, '\0');
    // 30 + 2 + 77 + 4 * 2 + 14 * 171 + 20 = 2531. This checks the expected image itself before it
    // is used to judge the program's file.
    ASSERT_EQ(want.size(), 2531u);
    EXPECT_EQ(file("VAKO0000.VKO"), want);
    EXPECT_EQ(files(), "VAKO0000.VKO");
}

TEST_F(MenuFileTest, DefaultColoursWhateverTheAdapter) {
    options.adapter = Adapter::mono;
    options.mode = 7;
    ASSERT_EQ(run("key AltX\n"), 0);
    MenuFile m = empty_menu();
    EXPECT_EQ(file("VAKO0000.VKO"), std::string(reinterpret_cast<const char*>(&m), sizeof m));
}

// An older layout: header, (2217: a word), heading, four colours, 14 items.
static std::string old_menu(bool long_items) {
    // An item is 31 + 2 + 13 + 51 + 51 = 148 bytes, so the file is 30 + 77 + 8 + 14 * 148 = 2187
    // bytes. The longer kind adds the word after the header and two bytes to each item: 2187 + 2 +
    // 28 = 2217.
    std::string f = field("Datafil for VAKOLINE.\r\n\x1a", 30);
    if (long_items) f += le16(369);
    f += field("GAMMEL", 77) + le16(0x17) + le16(0x1F) + le16(0x1A) + le16(0x1E);
    for (int i = 0; i < 14; i++) {
        std::string item;
        // Item C is a command with a drive in its directory; item D, with 1 in the word after the
        // text, is a submenu and has its file name in the 13-byte field.
        if (i == 2)
            item = field("Regneark", 31) + le16(0) + field("", 13) + field("D:\\CALC", 51) +
                   field("calc", 51);
        else if (i == 3)
            item = field("Spill", 31) + le16(1) + field("VAKO0007.VKO", 13) + field("", 102);
        else item = std::string(148, '\0');
        if (long_items) item += "\x01\x01";  // ignored
        f += item;
    }
    return f;
}

TEST_F(MenuFileTest, OlderLayoutsAreConvertedAndLeftOnDisk) {
    for (bool long_items : {false, true}) {
        std::string old = old_menu(long_items);
        SCOPED_TRACE(old.size());
        put_file("VAKO0000.VKO", old);
        // Typing C runs the converted item and ends the run, so no Alt+X is needed.
        ASSERT_EQ(run("snap menu\ntype c\n"), 0);
        const SimSnap& s = snap("menu");
        EXPECT_EQ(row(s, 5).substr(36, 8), " GAMMEL ");
        EXPECT_EQ(row(s, 12).substr(2, 14), "C -  Regneark ");
        EXPECT_EQ(row(s, 14).substr(2, 11), "D -  Spill ");
        EXPECT_EQ(attr(s, 1, 1), 0x17);
        EXPECT_EQ(+block_out.wait_for_key, 0);
        EXPECT_EQ(std::string(block_out.command_tail, 9), " /C calc\n");
        EXPECT_STREQ(block_out.directory, "\\CALC");
        // D:\CALC is split: the drive counts from A as 0, so D gives 3, and the directory keeps
        // only \CALC.
        EXPECT_EQ(block_out.drive, 3);
        // Conversion happens in memory alone; without a save the old bytes stay.
        EXPECT_EQ(file("VAKO0000.VKO"), old);
    }
}

TEST_F(MenuFileTest, ShortFileGivesAnErrorAndAnEmptyMenu) {
    MenuFile m = empty_menu();
    set_item(&m, 0, "Borte");
    // One byte short of the record. The text Borte lies whole within these bytes, so showing it
    // would mean that a partial load was used.
    std::string bytes(reinterpret_cast<const char*>(&m), sizeof m - 1);
    put_file("VAKO0000.VKO", bytes);
    ASSERT_EQ(run("snap box\nkey Esc\nsnap menu\nkey AltX\n"), 0);
    std::string text = cp865("Kunne ikke lese menyfil.  Trykk ESC");
    EXPECT_NE(row(snap("box"), 7).find(text), std::string::npos);
    EXPECT_EQ(row(snap("menu"), 8).substr(2, 10), "A -       ");
    EXPECT_EQ(file("VAKO0000.VKO"), bytes);
}

TEST_F(MenuFileTest, LongerFileLoadsItsFirstBytes) {
    MenuFile m = empty_menu();
    set_item(&m, 0, "Med hale", "", "x");
    // Loading accepts trailing bytes, while a save refuses to replace a file of such a length:
    // OnlyAMenuFileIsReplaced has 2532 bytes refused.
    put_file("VAKO0000.VKO", std::string(reinterpret_cast<const char*>(&m), sizeof m) + "tail");
    ASSERT_EQ(run("type A\n"), 0);
    EXPECT_EQ(std::string(block_out.command_tail, 6), " /C x\n");
}

TEST_F(MenuFileTest, ReadOnlyFileIsSavedAndStaysWritable) {
    put_menu("VAKO0000.VKO", empty_menu());
    chmod((dir / "VAKO0000.VKO").c_str(), 0444);
    // F5 opens the frame colour, Right steps the background by one and Enter saves: 0x57 becomes
    // 0x67.
    ASSERT_EQ(run("key F5\nkey Right\nkey Enter\nkey AltX\n"), 0);
    MenuFile saved;
    std::memcpy(&saved, file("VAKO0000.VKO").data(), sizeof saved);
    EXPECT_EQ(+saved.frame_colour, 0x67);
    struct stat st;
    ASSERT_EQ(stat((dir / "VAKO0000.VKO").c_str(), &st), 0);
    EXPECT_TRUE(st.st_mode & S_IWUSR);
    EXPECT_EQ(files(), "VAKO0000.VKO");
}

// The save's own renames (the old file aside, the new image onto its name)
// are what the simulated PC takes for a replacement: the file keeps its
// permission bits, and a link stays a link to the file that gets the image.
TEST_F(MenuFileTest, ASaveKeepsTheFilesModeAndLink) {
    for (bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "a link" : "a file");
        // The name left by the first pass would get in the way of the link, so each pass starts
        // with an empty folder.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directory(dir);
        std::filesystem::path real = dir / "VAKO0000.VKO";
        if (linked) {
            // The target lies outside the menu folder, so files() lists just the link.
            std::filesystem::create_directory(root / "real");
            real = root / "real" / "menu.vko";
            write_host_file(real.string(), menu_bytes(empty_menu()));
            ASSERT_EQ(symlink(real.c_str(), (dir / "VAKO0000.VKO").c_str()), 0);
        } else {
            put_menu("VAKO0000.VKO", empty_menu());
        }
        ASSERT_EQ(chmod(real.c_str(), 0640), 0);
        ASSERT_EQ(run("key F5\nkey Right\nkey Enter\nkey AltX\n"), 0);
        struct stat st;
        // lstat looks at the name itself, not at what it points to, so a link replaced by a plain
        // file shows up here.
        ASSERT_EQ(lstat((dir / "VAKO0000.VKO").c_str(), &st), 0);
        EXPECT_EQ(S_ISLNK(st.st_mode), linked);
        ASSERT_EQ(stat(real.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0640u);
        MenuFile saved;
        std::memcpy(&saved, read_host_file(real.string()).data(), sizeof saved);
        EXPECT_EQ(+saved.frame_colour, 0x67);
        EXPECT_EQ(files(), "VAKO0000.VKO");
    }
}

// A save that fails halfway or cannot start leaves the old file as it was and
// no temporary file behind.
TEST_F(MenuFileTest, FailedSaveKeepsTheOldFile) {
    // Each case breaks one step of the save. The rename fault is tied to the menu file's own name,
    // since the save has more than one rename.
    struct Case {
        FileOp op;
        const char* name;  // of the file whose operation fails; empty: any
        long after;
        const char* message;
    } cases[] = {{FileOp::write, "", 100, "Feil under skriving av menyfil"},
                 {FileOp::create, "", 0, "Kunne ikke \u00e5pne menyfil for skriving"},
                 {FileOp::close, "", 0, "Feil under skriving av menyfil"},
                 {FileOp::rename, "VAKO0000.VKO", 0, "Kunne ikke \u00e5pne menyfil for skriving"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        MenuFile m = empty_menu();
        set_item(&m, 4, "Beholdes");
        put_menu("VAKO0000.VKO", m);
        std::string old = file("VAKO0000.VKO");
        // The hook adds the fault to the simulated PC of this run. It refers to c of the current
        // pass, so it must be set anew in each pass.
        before_run = [&](SimPc& pc) { pc.faults.push_back(FileFault{c.op, c.name, c.after, -1}); };
        ASSERT_EQ(run("key F5\nkey Right\nkey Enter\nsnap box\nkey Esc\nsnap after\nkey AltX\n"),
                  0);
        EXPECT_NE(row(snap("box"), 7).find(cp865(c.message)), std::string::npos);
        // The colours taken back: the screen shows the menu on disk.
        EXPECT_EQ(attr(snap("after"), 1, 1), 0x57);
        EXPECT_EQ(file("VAKO0000.VKO"), old);
        EXPECT_EQ(files(), "VAKO0000.VKO");
    }
}

// Power lost between the save's two renames: the old image waits under its
// aside name and is taken back instead of an empty menu being built over it.
TEST_F(MenuFileTest, SaveCutShortBetweenItsRenamesIsRecovered) {
    MenuFile m = empty_menu();
    set_item(&m, 0, "Reddet", "", "x");
    // There is no VAKO0000.VKO, only the aside copy. Item A running its command x proves that this
    // copy was loaded.
    put_menu("VAKO0000.$$O", m);
    ASSERT_EQ(run("type A\n"), 0);
    EXPECT_EQ(std::string(block_out.command_tail, 6), " /C x\n");
    EXPECT_EQ(file("VAKO0000.VKO"), std::string(reinterpret_cast<const char*>(&m), sizeof m));
    EXPECT_EQ(files(), "VAKO0000.VKO");
}

// A save replaces a file of one of the three menu lengths; any other file
// under the name stays exactly as it is and nothing is written.
TEST_F(MenuFileTest, OnlyAMenuFileIsReplaced) {
    struct Case {
        size_t length;
        bool replaced;
    } cases[] = {{2531, true},  {2187, true},  {2217, true},
                 {2532, false}, {3000, false}, {65536, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        MenuFile m = empty_menu();
        set_submenu(&m, 0, "Under", "MENY.DAT");
        put_menu("VAKO0000.VKO", m);
        std::string bytes(c.length, '\0');
        // Offset 32 is the heading after the 30-byte header and the word. In the 2187-byte layout
        // the heading starts at 30, so there the letters land two bytes into it.
        std::memcpy(&bytes[32], "GAMMEL", 6);
        put_file("MENY.DAT", bytes);
        // A opens MENY.DAT as a submenu and F4 edits its heading. The Esc after the snapshot
        // closes the error box in the refused cases and goes back to the main menu in the others.
        ASSERT_EQ(run("type a\nkey F4\ntype NY\nkey Enter\nsnap after\nkey Esc\nkey AltX\n"), 0);
        bool refused =
            row(snap("after"), 7).find(cp865("Kunne ikke \u00e5pne menyfil for skriving")) !=
            std::string::npos;
        EXPECT_EQ(refused, !c.replaced);
        std::string now = file("MENY.DAT");
        if (c.replaced) {
            ASSERT_EQ(now.size(), sizeof(MenuFile));
            // The length 3 keeps the NUL in the expected text, which checks that NY is ended and
            // not followed by the rest of GAMMEL.
            EXPECT_EQ(now.substr(32, 3), std::string("NY\0", 3));
        } else {
            EXPECT_EQ(now, bytes);
        }
        EXPECT_EQ(files(), "MENY.DAT VAKO0000.VKO");
    }
}

// A save replaces a file of any of its kind's three lengths and reads no
// fourth: the kind lies right before a guard page, so that a look past its
// last length faults in the plain build too.
TEST_F(MenuFileTest, SaveReplacesOnlyTheKindsLengths) {
    struct Case {
        size_t length;
        bool replaced;
    } cases[] = {{10, true}, {20, true}, {30, true}, {40, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        GuardedBytes room(sizeof(SavedKind), GuardedBytes::Edge::after);
        // Built in place in the guarded bytes, because an ordinary local could have readable
        // memory right after it.
        SavedKind* kind = new (room.data()) SavedKind{{10, 20, 30}};
        put_file("DATA.BIN", std::string(c.length, 'x'));
        int16_t result = -1;
        ASSERT_EQ(run_body([&] { result = safe_save("DATA.BIN", *kind, "0123456789"); }), 0);
        EXPECT_EQ(result, c.replaced ? SAVE_OK : SAVE_CANNOT_CREATE);
        EXPECT_EQ(file("DATA.BIN"), c.replaced ? "0123456789" : std::string(c.length, 'x'));
        EXPECT_EQ(files(), "DATA.BIN");
    }
}

// Cut short before the last rename: a whole new image under the temporary
// name is the later copy, with or without the old file moved aside.
TEST_F(MenuFileTest, WholeNewImageWinsAfterASaveCutShort) {
    MenuFile old_menu = empty_menu(), new_menu = empty_menu();
    set_item(&old_menu, 0, "Gammel", "", "gammel");
    set_item(&new_menu, 0, "Ny", "", "ny");
    std::string new_bytes(reinterpret_cast<const char*>(&new_menu), sizeof new_menu);
    for (bool aside : {true, false}) {
        SCOPED_TRACE(aside ? "old file aside" : "no old file");
        if (aside) put_menu("VAKO0000.$$O", old_menu);
        put_menu("VAKO0000.$$$", new_menu);
        ASSERT_EQ(run("type A\n"), 0);
        EXPECT_EQ(std::string(block_out.command_tail, 7), " /C ny\n");
        EXPECT_EQ(file("VAKO0000.VKO"), new_bytes);
        EXPECT_EQ(files(), "VAKO0000.VKO");
        // The next pass needs the menu name to be absent again, or the new image would not be all
        // there is.
        std::filesystem::remove(dir / "VAKO0000.VKO");
    }
}

TEST_F(MenuFileTest, NamesFromOutsideMustBeBare) {
    // A bare name is at most eight characters, a dot and three more. Device names count with an
    // extension too, so nul.vko fails, while CONFIG.VKO only begins like one.
    struct Case {
        const char* name;
        bool bare;
    } cases[] = {
        {"VAKO0000.VKO", true},
        {"vako0001.vko", true},
        {"MENY", true},
        {"A.B", true},
        {"..\\VAKO0000.VKO", false},
        {"C:VAKO.VKO", false},
        {"\\VAKO.VKO", false},
        {"SUB/VAKO.VKO", false},
        {"..", false},
        {"", false},
        {".VKO", false},
        {"VAKO00000.VKO", false},
        {"VAKO.VKOX", false},
        {"A.B.C", false},
        {"MY MENU", false},
        {"CON", false},
        {"nul.vko", false},
        {"LPT1.VKO", false},
        {"CONFIG.VKO", true},
        {"A?.VKO", false},
        {"\x86RET.VKO", true},
    };
    // 13 is 8 + 1 + 3 and the terminator. For a shorter name the check must stop at its NUL, since
    // the literal ends there.
    for (const Case& c : cases) EXPECT_EQ(is_bare_name(c.name, 13), c.bare) << c.name;
    char full[13];
    std::memset(full, 'A', sizeof full);
    EXPECT_FALSE(is_bare_name(full, sizeof full));  // no terminator in the field
}

TEST_F(MenuFileTest, UnsafeNameInTheBlockTouchesNoFile) {
    for (const char* name : {"..\\VAKO0000.VKO", "C:VAKO0000.VKO", "CON"}) {
        SCOPED_TRACE(name);
        block = launcher_block();
        std::memset(block.menu_file, 0, sizeof block.menu_file);
        // The longest name here takes 16 bytes with its terminator; a new case must still fit the
        // field, as strcpy does not check.
        std::strcpy(block.menu_file, name);
        ASSERT_EQ(
            run("snap box\nkey Esc\nkey F5\nkey Right\nkey Enter\nsnap save\nkey Esc\nkey AltX\n"),
            0);
        std::string text = cp865("Ugyldig navn p\u00e5 menyfil.  Trykk ESC");
        EXPECT_NE(row(snap("box"), 7).find(text), std::string::npos);
        EXPECT_NE(row(snap("save"), 7).find(text), std::string::npos);
        EXPECT_EQ(files(), "");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root), {}), 1);
    }
}

TEST_F(MenuFileTest, UnsafeSubmenuNameInAMenuFileIsRefused) {
    MenuFile m = empty_menu();
    set_submenu(&m, 0, "Ut", "..\\X.VKO");
    set_submenu(&m, 1, "Disk", "A:X.VKO");
    put_menu("VAKO0000.VKO", m);
    std::string before = file("VAKO0000.VKO");
    // Each refusal brings a box that Esc closes. The bar has moved to the chosen item all the
    // same, so typing B leaves current_item at 1.
    ASSERT_EQ(run("type a\nsnap box\nkey Esc\ntype b\nkey Esc\nsnap menu\nkey AltX\n"), 0);
    EXPECT_NE(row(snap("box"), 7).find(cp865("Ugyldig navn p\u00e5 menyfil")), std::string::npos);
    EXPECT_EQ(row(snap("menu"), 8).substr(2, 8), "A -  Ut ");
    EXPECT_STREQ(block_out.menu_file, "VAKO0000.VKO");
    EXPECT_EQ(+block_out.current_item, 1);
    EXPECT_EQ(files(), "VAKO0000.VKO");
    EXPECT_EQ(file("VAKO0000.VKO"), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root), {}), 1);
}

TEST_F(MenuFileTest, FreeSubmenuNameTakesTheFirstGap) {
    // With 0 and 2 taken the answer is 1: neither the number of files nor the highest number plus
    // one would do.
    struct Case {
        std::vector<int> taken;
        const char* next;
    } cases[] = {{{0, 1, 2, 3}, "VAKO0004.VKO"}, {{0, 2}, "VAKO0001.VKO"}, {{}, "VAKO0000.VKO"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.next);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directory(dir);
        char name[16];
        for (int n : c.taken) {
            std::snprintf(name, sizeof name, "VAKO%04d.VKO", n);
            // Empty files will do, since a name counts as taken by being there.
            put_file(name, "");
        }
        std::string got;
        ASSERT_EQ(run_body([&] { got = free_submenu_name(); }), 0);
        EXPECT_EQ(got, c.next);
    }
}

TEST_F(MenuFileTest, NoFreeSubmenuNameIsRefusedClearly) {
    char name[16];
    // Four digits fill the eight-character stem after VAKO, so these 10000 files use up the names.
    for (int n = 0; n <= 9999; n++) {
        std::snprintf(name, sizeof name, "VAKO%04d.VKO", n);
        std::ofstream(dir / name);
    }
    // A start value other than empty, so that the empty result below must come from the call.
    std::string got = "unset";
    ASSERT_EQ(run_body([&] { got = free_submenu_name(); }, "snap box\nkey Esc\n"), 0);
    EXPECT_EQ(got, "");
    EXPECT_NE(row(snap("box"), 7).find(cp865("Ingen ledige filnavn for undermeny")),
              std::string::npos);
}
