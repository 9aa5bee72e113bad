// The mouse on the menu screen: clicks stand for the keys of the key table.
#include <cstring>

#include "menu/core/menu_state.h"
#include "menu/core/records.h"
#include "tests/menu/menu_run.h"

namespace {

using MenuClickTest = MenuRun;

// Items A to M run a command, N is free; D opens a submenu.
MenuFile clicks_menu() {
    MenuFile m = empty_menu();
    const char* texts[13] = {"Alfa",  "Bravo", "Charlie", "Delta", "Echo", "Foxtrot", "Golf",
                             "Hotel", "India", "Juliett", "Kilo",  "Lima", "Mike"};
    for (int i = 0; i < 13; i++) set_item(&m, i, texts[i], "", "x");
    set_submenu(&m, 3, "Delta", "VAKO0001.VKO");
    return m;
}

struct Outcome {
    int status;
    std::vector<SimSnap> snaps;
    CommBlock block;
    std::vector<std::string> commands;
};

// The clock's cells (row 3, columns 31 to 49) aside: a click takes one pass of
// the wait more than a key, and the clock may be drawn in it.
bool same_cells(const std::vector<SimSnap>& a, const std::vector<SimSnap>& b,
                bool mask_clock = true) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); i++) {
        if (a[i].name != b[i].name || a[i].cells.size() != b[i].cells.size()) return false;
        for (size_t j = 0; j < a[i].cells.size(); j++) {
            size_t x = j / 2 % 80 + 1, y = j / 160 + 1;
            if (mask_clock && y == 3 && x >= 31 && x <= 49) continue;
            if (a[i].cells[j] != b[i].cells[j]) return false;
        }
    }
    return true;
}

TEST_F(MenuClickTest, ClickOnAnItemMovesTheBarAndOnTheBarChoosesIt) {
    put_menu("VAKO0000.VKO", clicks_menu());
    struct Case {
        int16_t start;
        int x, y;
        int16_t end;
        bool runs;  // the click chose the item
    } cases[] = {
        // Each item of both columns, at its letter, its text and its column's edges.
        {13, 3, 8, 0, false},
        {0, 40, 10, 1, false},
        {0, 8, 12, 2, false},
        {0, 20, 14, 3, false},
        {0, 2, 16, 4, false},
        {12, 30, 18, 5, false},
        {0, 8, 20, 6, false},
        {6, 42, 8, 7, false},
        {0, 48, 10, 8, false},
        {13, 79, 12, 9, false},
        {2, 60, 14, 10, false},
        {0, 43, 16, 11, false},
        {0, 77, 18, 12, false},
        {0, 48, 20, 13, false},
        // The highlighted item: as Return.
        {2, 8, 12, 2, true},
        {9, 79, 12, 9, true},
        {13, 48, 20, 13, false},  // the free item: Return does nothing there
        // Nothing: the frame, the title, the heading, the divider, between items.
        {4, 1, 8, 4, false},
        {4, 80, 10, 4, false},
        {4, 41, 8, 4, false},
        {4, 10, 9, 4, false},
        {4, 40, 5, 4, false},
        {4, 40, 2, 4, false},
        {4, 10, 7, 4, false},
        {4, 10, 21, 4, false},
        {4, 30, 25, 4, false},
        // The empty fourth label of row 24, and a separator of the key help.
        {4, 55, 24, 4, false},
        {4, 17, 23, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("click " + std::to_string(c.x) + " " + std::to_string(c.y) + " from " +
                     std::to_string(c.start));
        block = launcher_block();
        block.current_item = c.start;
        ASSERT_EQ(run("click " + std::to_string(c.x) + " " + std::to_string(c.y) +
                      "\nsnap after\nkey AltX\n"),
                  0);
        EXPECT_EQ(+block_out.current_item, c.end);
        EXPECT_EQ(block_out.tail_length != 0, c.runs);
        if (!c.runs) EXPECT_EQ(+snap("after").cells[2 * (7 * 80 + 2)], 'A');
    }
}

TEST_F(MenuClickTest, ClickOnTheBarOfASubmenuEntersItAndRightClickGoesHome) {
    put_menu("VAKO0000.VKO", clicks_menu());
    block = launcher_block();
    block.current_item = 3;
    // Right click in the main menu does nothing; on D it opens the submenu,
    // where a right click anywhere is Esc.
    ASSERT_EQ(run("rclick 60 12\nsnap main\nclick 10 14\nsnap sub\nclick 10 10\n"
                  "rclick 70 2\nsnap home\nkey AltX\n"),
              0);
    EXPECT_EQ(row(snap("main"), 5).substr(0, 80), row(snap("home"), 5).substr(0, 80));
    EXPECT_NE(row(snap("sub"), 5).find("DELTA"), std::string::npos);
    EXPECT_EQ(std::string(block_out.menu_file), "VAKO0000.VKO");
    EXPECT_EQ(+block_out.current_item, 0);
    EXPECT_TRUE(exists("VAKO0001.VKO"));
}

// A click on a label of the key help does what its key does: the same screens,
// block, files and commands.
TEST_F(MenuClickTest, KeyHelpLabelsActAsTheirKeys) {
    struct Case {
        int x, y;
        const char* key;
    } cases[] = {
        {2, 23, "F1"},  {16, 24, "F2"}, {25, 23, "F3"},  {18, 24, "F4"},   {40, 23, "F5"},
        {47, 24, "F6"}, {55, 23, "F9"}, {65, 23, "F10"}, {79, 24, "AltX"},
    };
    auto outcome = [&](const std::string& first) {
        put_menu("VAKO0000.VKO", clicks_menu());
        std::filesystem::remove(dir / "VAKO0001.VKO");
        block = launcher_block();
        Outcome o;
        o.status = run(first + "\nsnap s\nkey Esc\nsnap t\nkey AltX\n");
        o.snaps = pc->snaps;
        o.snaps.push_back(SimSnap{"exit", pc->cols(), pc->rows(), pc->screen_cells()});
        o.block = block_out;
        o.commands = pc->commands;
        return o;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Outcome by_key = outcome(std::string("key ") + c.key);
        std::string menu_after_key = file("VAKO0000.VKO");
        Outcome by_click = outcome("click " + std::to_string(c.x) + " " + std::to_string(c.y));
        EXPECT_EQ(by_click.status, by_key.status);
        EXPECT_TRUE(same_cells(by_click.snaps, by_key.snaps));
        EXPECT_EQ(std::memcmp(&by_click.block, &by_key.block, sizeof(CommBlock)), 0);
        EXPECT_EQ(by_click.commands, by_key.commands);
        EXPECT_EQ(file("VAKO0000.VKO"), menu_after_key);
    }
}

// In a dialog a left click does nothing (the pointer only shows where it came)
// and is not kept for the menu screen; a right click is Esc.
TEST_F(MenuClickTest, InADialogALeftClickIsDroppedAndARightClickIsEsc) {
    put_menu("VAKO0000.VKO", clicks_menu());
    std::string menu_before = file("VAKO0000.VKO");
    block = launcher_block();
    ASSERT_EQ(run("key F2\ntype X\nsnap dialog\nclick 10 12\nwait 2s\nsnap still\n"
                  "rclick 5 5\nsnap menu\nkey AltX\n"),
              0);
    SimSnap still = snap("still");
    size_t at = 2 * (11 * 80 + 9);
    EXPECT_EQ(still.cells[at + 1], (uint8_t)((snap("dialog").cells[at + 1] & 0x77) ^ 0x77));
    still.cells[at + 1] = snap("dialog").cells[at + 1];
    still.name = "dialog";
    EXPECT_TRUE(same_cells({still}, {snap("dialog")}));
    EXPECT_EQ(file("VAKO0000.VKO"), menu_before);  // Esc: the edit is dropped
    EXPECT_EQ(+block_out.current_item, 0);
    EXPECT_EQ(row(snap("menu"), 12).substr(7, 15), "Charlie        ");
    EXPECT_EQ(attr(snap("menu"), 8, 12), attr(snap("menu"), 8, 14));  // no bar on C
}

// Every box that waits for a key takes a left or a right click as that key:
// the same screens, block and commands as with Esc.
TEST_F(MenuClickTest, InABoxThatWaitsForAKeyAClickIsTheKey) {
    struct Case {
        const char* box;
        const char* opens;  // the keys that open it; empty: it is there at the start
        int dos_major, dos_minor;
        int16_t launcher_error, wait_for_key;
        int x, y;  // a cell inside it
    } cases[] = {
        {"information (F1)", "key F1", 5, 0, 0, 0, 30, 11},
        {"error box", "", 5, 0, 1, 0, 30, 7},
        {"memory overview (F9, DOS 3)", "key F9", 3, 30, 0, 0, 20, 10},
        {"F9's output (DOS 5)", "key F9", 5, 0, 0, 0, 10, 25},
        {"the prompt after a command", "", 5, 0, 0, 1, 10, 25},
    };
    auto outcome = [&](const Case& c, const std::string& close) {
        put_menu("VAKO0000.VKO", clicks_menu());
        options.dos_major = c.dos_major;
        options.dos_minor = c.dos_minor;
        block = launcher_block();
        block.launcher_error = c.launcher_error;
        block.wait_for_key = c.wait_for_key;
        Outcome o;
        o.status = run(std::string(c.opens) + "\nsnap box\n" + close + "\nsnap after\nkey AltX\n");
        o.snaps = pc->snaps;
        o.block = block_out;
        o.commands = pc->commands;
        return o;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        Outcome by_key = outcome(c, "key Esc");
        ASSERT_EQ(by_key.snaps.size(), 2u);
        EXPECT_FALSE(same_cells({by_key.snaps[0]}, {by_key.snaps[1]}));  // the box went
        std::string at = std::to_string(c.x) + " " + std::to_string(c.y);
        for (const std::string& click : {"click " + at, "rclick " + at}) {
            SCOPED_TRACE(click);
            Outcome by_click = outcome(c, click);
            EXPECT_EQ(by_click.status, by_key.status);
            EXPECT_TRUE(same_cells(by_click.snaps, by_key.snaps));
            EXPECT_EQ(std::memcmp(&by_click.block, &by_key.block, sizeof(CommBlock)), 0);
            EXPECT_EQ(by_click.commands, by_key.commands);
        }
    }
}

// The pointer is shown once while the program waits and hidden only when
// something is drawn (the clock, once a second), not on every pass of the wait.
TEST_F(MenuClickTest, ThePointerIsShownOnceWhileWaiting) {
    put_menu("VAKO0000.VKO", clicks_menu());
    block = launcher_block();
    ASSERT_EQ(run("click 30 25\nkey F1\nwait 5s\nkey Esc\nwait 5s\nkey AltX\n"), 0);
    EXPECT_GT(pc->idle_calls, 200);
    // One show per wait (three after the click) and one per clock second.
    EXPECT_GE(pc->pointer_shows, 3);
    EXPECT_LE(pc->pointer_shows, 3 + 12);
    EXPECT_LE(pc->pointer_hides, pc->pointer_shows);
    EXPECT_GE(pc->pointer_hides, pc->pointer_shows - 1);
}

TEST_F(MenuClickTest, AClickWakesTheBlankerAndIsSwallowed) {
    put_menu("VAKO0000.VKO", clicks_menu());
    Settings s;
    std::memset(&s, 0, sizeof s);
    s.blank_minutes = 1;
    std::strcpy(s.blank_text[0], "Zzz");
    put_file("vako.cfg", std::string(reinterpret_cast<const char*>(&s), sizeof s));
    block = launcher_block();
    block.current_item = 0;
    ASSERT_EQ(run("snap menu\nwait 62s\nsnap blank\nclick 48 20\nsnap woken\nkey AltX\n"), 0);
    EXPECT_EQ(row(snap("blank"), 5), std::string(80, ' '));
    EXPECT_EQ(row(snap("woken"), 5), row(snap("menu"), 5));
    EXPECT_EQ(+block_out.current_item, 0);  // the click reached nothing else
}

// The pointer is in video memory only while the menu waits; whatever is drawn
// meanwhile (the clock, a dialog over the pointer and its closing) leaves no
// cell inverted behind it.
TEST_F(MenuClickTest, DrawingWhileAClickIsPendingLeavesNoPointerBehind) {
    put_menu("VAKO0000.VKO", clicks_menu());
    auto screens = [&](const std::string& click) {
        block = launcher_block();
        EXPECT_EQ(run(click + "wait 3s\nsnap waiting\nkey F1\nsnap box\nkey Esc\nsnap back\n"
                              "key AltX\n"),
                  0);
        return pc->snaps;
    };
    std::vector<SimSnap> plain = screens("");
    // Cells that no click acts on, so the pointer stays there: the clock's
    // last digit, which ticks under it, and one inside the info box, which is
    // saved and restored around it.
    struct {
        int x, y;
    } cases[] = {{49, 3}, {30, 11}};
    for (auto c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        std::vector<SimSnap> clicked =
            screens("click " + std::to_string(c.x) + " " + std::to_string(c.y) + "\n");
        ASSERT_EQ(clicked.size(), 3u);
        // While the menu waits, the pointer is drawn at the click: the cell's
        // character kept, its attribute inverted.
        size_t at = 2 * (size_t)((c.y - 1) * 80 + c.x - 1);
        EXPECT_EQ(clicked[0].cells[at], plain[0].cells[at]);
        EXPECT_EQ(clicked[0].cells[at + 1], (uint8_t)((plain[0].cells[at + 1] & 0x77) ^ 0x77));
        clicked[0].cells[at + 1] = plain[0].cells[at + 1];
        // The clock ticked in both runs alike, so every other cell is the same.
        EXPECT_TRUE(same_cells(clicked, plain, false));
    }
}

}  // namespace
