// The launcher's block: the handshake, what each way of leaving hands back,
// and the exit codes and closing messages.
#include <cstring>

#include "menu/core/launcher.h"
#include "menu/core/menu_state.h"
#include "menu/main/vakomain.h"
#include "pc/pc.h"
#include "rt/heap.h"
#include "rt/text.h"
#include "tests/menu/menu_run.h"

using LauncherTest = MenuRun;

TEST_F(LauncherTest, ItemRunsThroughTheLauncher) {
    MenuFile m = empty_menu();
    set_item(&m, 2, "Tekstbehandling", "C:\\TEKST", "wp", 1);
    put_menu("VAKO0000.VKO", m);
    ASSERT_EQ(run("type C\n"), 0);

    EXPECT_EQ(+block_out.current_item, 2);
    EXPECT_EQ(block_out.drive, 2);
    EXPECT_STREQ(block_out.directory, "\\TEKST");
    EXPECT_EQ(block_out.tail_length, 6);
    const uint8_t* raw = reinterpret_cast<const uint8_t*>(&block_out);
    EXPECT_EQ(std::string((const char*)raw + 81, 7), std::string(" /C wp\n"));
    EXPECT_EQ(raw[87], 0x0A);
    EXPECT_EQ(+block_out.wait_for_key, 1);
    EXPECT_STREQ(block_out.menu_file, "VAKO0000.VKO");
    // Nothing is written on the cleared screen after an item.
    EXPECT_EQ(row(1), std::string(80, ' '));
}

TEST_F(LauncherTest, LongestCommandAndEmptyCommand) {
    MenuFile m = empty_menu();
    std::string command45(45, 'x');
    set_item(&m, 0, "Lang", "", command45.c_str());
    set_item(&m, 1, "Tom", "", "");
    put_menu("VAKO0000.VKO", m);
    ASSERT_EQ(run("type a\n"), 0);
    EXPECT_EQ(block_out.tail_length, 49);
    EXPECT_EQ(std::string(block_out.command_tail, 49), " /C " + command45);
    ASSERT_EQ(run("type b\n"), 0);
    EXPECT_EQ(block_out.tail_length, 4);
    EXPECT_EQ(std::string(block_out.command_tail, 5), " /C \n");
}

TEST_F(LauncherTest, SignatureIsCheckedToTheEleventhByte) {
    struct Case {
        const char* what;
        int byte;  // which byte of the signature is changed; -1: no block at all
        char value;
    } cases[] = {
        {"eleventh byte not NUL", 10, 'X'}, {"first byte", 0, 'W'}, {"no launcher", -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        block = launcher_block();
        no_block = c.byte < 0;
        if (c.byte >= 0) block.signature[c.byte] = c.value;
        CommBlock lent = block;
        EXPECT_EQ(run("key AltX\n"), 255);
        EXPECT_EQ(row(1).substr(0, 27), cp865("Menyen m\u00e5 startes med VAKO."));
        EXPECT_EQ(files(), "");
        if (!no_block) EXPECT_EQ(std::memcmp(&block_out, &lent, sizeof lent), 0);
    }
}

TEST_F(LauncherTest, WriteBackSplitsTheDrive) {
    struct Case {
        const char* directory;
        uint8_t drive;
        const char* left;
    } cases[] = {
        {"c:\\util", 2, "\\util"}, {"C:", 2, ""}, {"C:\\", 2, "\\"}, {"\\util", 4, "\\util"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.directory);
        ASSERT_EQ(run_body([&] {
                      dos_set_drive(4);
                      rt_strcpy_bounded(comm.directory, sizeof comm.directory, c.directory);
                      rt_strcpy_bounded(comm.command_tail, sizeof comm.command_tail, " /C x");
                      write_back();
                  }),
                  0);
        EXPECT_EQ(block_out.drive, c.drive);
        EXPECT_STREQ(block_out.directory, c.left);
        EXPECT_EQ(block_out.tail_length, 5);
        EXPECT_EQ(block_out.command_tail[5], '\n');
    }
}

TEST_F(LauncherTest, OverlongTailLengthKeepsTheTerminatorInTheField) {
    std::memset(block.command_tail, 'x', sizeof block.command_tail);
    block.tail_length = 200;
    uint16_t length = 0;
    ASSERT_EQ(run_body([&] {
                  length = rt_strlen(comm.command_tail);
                  write_back();
              }),
              0);
    EXPECT_EQ(length, 54);
    EXPECT_EQ(block_out.tail_length, 54);
    EXPECT_EQ(block_out.command_tail[54], '\n');
    EXPECT_EQ(+block_out.wait_for_key, 0);  // the byte after the field is untouched
}

TEST_F(LauncherTest, LeavingByQuitAndShell) {
    struct Case {
        const char* key;
        uint8_t tail_length;
        const char* tail;
        int16_t wait;  // the block lends wait_for_key 1
        const char* line1;
        const char* line2;
    } cases[] = {
        {"AltX", 0, "\n", 1, "Skriv VAKO og trykk <Return> for \u00e5",
         "starte menyen igjen hvis det er \u00f8nskelig."},
        {"F10", 1, " \n", 0, "Skriv EXIT og trykk <Return> for \u00e5",
         "komme tilbake til menyen. . ."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        block = launcher_block();
        block.wait_for_key = 1;  // the prompt comes first and takes a key
        ASSERT_EQ(run(std::string("key Enter\nkey ") + c.key + "\n"), 0);
        EXPECT_EQ(block_out.tail_length, c.tail_length);
        EXPECT_EQ(std::string(block_out.command_tail, c.tail_length + 1), c.tail);
        EXPECT_STREQ(block_out.directory, "\\");
        EXPECT_EQ(block_out.drive, 2);
        EXPECT_EQ(+block_out.wait_for_key, c.wait);
        std::string first = cp865(c.line1);
        EXPECT_EQ(row(1).substr(0, first.size()), first);
        std::string second = cp865(c.line2);
        EXPECT_EQ(row(2).substr(0, second.size()), second);
        EXPECT_EQ(row(3), std::string(80, ' '));
    }
}

TEST_F(LauncherTest, KeyPromptStandsBelowTheLastOutput) {
    block.wait_for_key = 1;
    before_run = [](SimPc& pc) {
        // What the last command left on the screen.
        for (int x = 0; x < 80; x++) pc.mem[0xB8000 + 2 * (10 * 80 + x)] = 'o';
    };
    ASSERT_EQ(run("snap prompt\nkey x\nkey AltX\n"), 0);
    const SimSnap& s = snap("prompt");
    EXPECT_EQ(row(s, 11), std::string(80, 'o'));
    std::string prompt = cp865("  Trykk en tast for \u00e5 returnere til menyen ");
    EXPECT_EQ(row(s, 25), prompt + std::string(80 - prompt.size(), ' '));
    EXPECT_EQ(attr(s, 1, 25), 0x4E);
    EXPECT_EQ(attr(s, 80, 25), 0x4E);
}

TEST_F(LauncherTest, LauncherErrorIsReportedOnceAndCleared) {
    block.launcher_error = 1;
    ASSERT_EQ(
        run("snap box\nkey Enter\nkey Esc\nsnap after\nkey F5\nkey Enter\nsnap again\nkey AltX\n"),
        0);
    const SimSnap& box = snap("box");
    // The 44-character message: the box spans columns 10 to 71, rows 6 to 8.
    EXPECT_EQ(box.cells[2 * (5 * 80 + 9)], 0xC9);
    EXPECT_EQ(box.cells[2 * (5 * 80 + 70)], 0xBB);
    EXPECT_EQ(box.cells[2 * (7 * 80 + 9)], 0xC8);
    EXPECT_EQ(box.cells[2 * (7 * 80 + 70)], 0xBC);
    EXPECT_EQ(row(box, 6).substr(37, 6), " Feil ");
    std::string text = cp865("Feil under fors\u00f8k p\u00e5 oppstart av COMMAND.COM.  Trykk ESC");
    EXPECT_EQ(row(box, 7).substr(12, text.size()), text);
    EXPECT_EQ(attr(box, 10, 6), 0x4E);
    EXPECT_EQ(attr(box, 20, 7), 0x4F);
    // Enter does not close it, Esc does; a redrawn menu does not show it again.
    EXPECT_EQ(row(snap("after"), 7)[12], ' ');
    EXPECT_EQ(row(snap("again"), 7)[12], ' ');
    EXPECT_EQ(+block_out.launcher_error, 0);
}

// VAKO.COM hands back the command interpreter's path as the tail; the box
// names it, cut so that the box stays on the screen. A tail that is a command
// (a blank first) or empty, as from a launcher that does not, gives the name.
TEST_F(LauncherTest, LauncherErrorNamesThePathTried) {
    struct Case {
        std::string tail;
        std::string named;
    } cases[] = {
        {"Z:\\NONE.COM", "Z:\\NONE.COM"},
        {"C:\\" + std::string(37, 'P') + ".COM", "C:\\" + std::string(53 - 33 - 3, 'P')},
        {" /C mem", "COMMAND.COM"},
        {"", "COMMAND.COM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tail);
        block = launcher_block();
        block.launcher_error = 1;
        std::memset(block.command_tail, 0, sizeof block.command_tail);
        std::memcpy(block.command_tail, c.tail.data(), c.tail.size());
        block.tail_length = (uint8_t)c.tail.size();
        ASSERT_EQ(run("snap box\nkey Esc\nkey AltX\n"), 0);
        std::string message = cp865("Feil under fors\u00f8k p\u00e5 oppstart av ") + c.named;
        std::string shown = message + ".  Trykk ESC";
        EXPECT_EQ(row(snap("box"), 7).substr(12, shown.size()), shown);
        EXPECT_EQ(snap("box").cells[2 * (5 * 80 + 26 + message.size())], 0xBB);
    }
}

TEST_F(LauncherTest, MissingDirectoryIsReportedOnceWithItsName) {
    struct Case {
        int16_t error;
        uint8_t drive;
        std::string directory;  // all 51 bytes filled when 51 long
        std::string message;    // "" for no box
    } cases[] = {
        {2, 2, "\\NOPE", "Finner ikke katalogen C:\\NOPE"},
        {2, 16, "", "Finner ikke katalogen Q:"},
        {2, 25, "\\X", "Finner ikke katalogen Z:\\X"},  // the last letter
        {2, 26, "\\X", "Finner ikke katalogen ?:\\X"},  // no drive has a letter past Z
        {2, 255, "\\X", "Finner ikke katalogen ?:\\X"},
        {2, 3, std::string(51, 'D'), "Finner ikke katalogen D:" + std::string(53 - 24, 'D')},
        {3, 2, "\\NOPE", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        block = launcher_block();
        block.launcher_error = c.error;
        block.drive = c.drive;
        std::memset(block.directory, 0, sizeof block.directory);
        std::memcpy(block.directory, c.directory.data(), c.directory.size());
        ASSERT_EQ(run("snap box\nkey Esc\nsnap after\nkey AltX\n"), 0);
        std::string box_row = row(snap("box"), 7);
        if (c.message.empty()) {
            EXPECT_EQ(box_row[12], ' ');
        } else {
            std::string shown = c.message + ".  Trykk ESC";
            EXPECT_EQ(box_row.substr(12, shown.size()), shown);
            // The box stays on the screen: its right edge at column 27 + length.
            EXPECT_EQ(snap("box").cells[2 * (5 * 80 + 26 + c.message.size())], 0xBB);
            EXPECT_EQ(row(snap("after"), 7)[12], ' ');
        }
        EXPECT_EQ(+block_out.launcher_error, 0);
    }
}

// Below 15,000 bytes of free memory the program says so and ends with 255
// before it takes the block or touches a file; at 15,008 it starts.
TEST_F(LauncherTest, TooLittleMemoryEndsBeforeTheHandshake) {
    struct Case {
        uint16_t free_paragraphs;
        bool refused;
    } cases[] = {{937, true}, {938, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.free_paragraphs);
        put_menu("VAKO0000.VKO", empty_menu());
        std::string menu_before = file("VAKO0000.VKO");
        int code = -1;
        uint32_t left = 0;
        SimRun::run_body(
            "key AltX\n",
            [&] {
                // A block takes a paragraph of its own for its header.
                dos_alloc((uint16_t)(dos_largest_free() - c.free_paragraphs - 1));
                left = rt_free_memory();
                code = vakomain_main();
            },
            vakomain_reset);
        ASSERT_EQ(left, c.free_paragraphs * 16u);
        bool said = !line_starting("For lite minne tilgjengelig.").empty();
        EXPECT_EQ(said, c.refused) << screen();
        if (c.refused) {
            EXPECT_EQ(code, 255);
            EXPECT_EQ(std::memcmp(&block_out, &block, sizeof block), 0) << "the block is untouched";
            EXPECT_EQ(files(), "VAKO0000.VKO");
            EXPECT_EQ(file("VAKO0000.VKO"), menu_before);
        } else {
            EXPECT_EQ(code, 0);
        }
    }
}
