// Whole runs of VAKOINST through its dialog: what the keys store and what the
// program says at the end.
#include "config/vakoinst.h"
#include "config_fixture.h"

namespace {

class Dialog : public ConfigRun {
protected:
    // With both files in place the checks pass, and a key script starts on the drive field of the
    // dialog.
    void SetUp() override {
        ConfigRun::SetUp();
        write_launcher();
        write_menu_program();
    }
};

// One Enter for each of the three fields, the last of which confirms the dialog. Drives count from
// A as 0, so the stored 2 is the C: in the summary.
TEST_F(Dialog, DefaultsConfirmedAreWrittenAndSummarised) {
    EXPECT_EQ(run("key Enter Enter Enter\n"), 0);
    StoredBlock block = stored_block(read_file("VAKO.COM"));
    EXPECT_EQ(block.drive, 2);
    EXPECT_EQ(block.directory, "\\VAKO");
    EXPECT_EQ(block.command, "C:\\COMMAND.COM");
    EXPECT_EQ(line_starting("Vakomain.exe"), "Vakomain.exe : C:\\VAKO\\VAKOMAIN.EXE");
    EXPECT_EQ(line_starting("Command.com"), "Command.com  : C:\\COMMAND.COM");

    // The banner, one empty line, the summary.
    std::vector<std::string> rows = screen_rows();
    // The search ends at rows.size() when no row starts with the name. The assertion on banner + 2
    // then stops the test before the rows are indexed.
    size_t banner = 0;
    while (banner < rows.size() && rows[banner].rfind("VAKOINST", 0) != 0) banner++;
    ASSERT_LT(banner + 2, rows.size()) << screen();
    // rfind with position 0 can match only at the start of the row, so a result of 0 means that
    // the row begins with this text.
    EXPECT_EQ(rows[banner].rfind("VAKOINST v1.7.1  --  ", 0), 0u) << rows[banner];
    EXPECT_NE(rows[banner].find("2000-03-04"), std::string::npos) << rows[banner];
    EXPECT_EQ(rows[banner + 1], "");
    EXPECT_EQ(rows[banner + 2].rfind("Vakomain.exe", 0), 0u) << screen();
}

// The letter d sets the drive and moves on, and the typed backslash replaces the default
// directory. The summary must then join drive, root and file name without doubling the backslash,
// as it has to add one after \VAKO.
TEST_F(Dialog, RootDirectoryGetsOneBackslash) {
    EXPECT_EQ(run("type d\n"
                  "type \\\n"
                  "key Enter Enter\n"),
              0);
    EXPECT_EQ(stored_block(read_file("VAKO.COM")).directory, "\\");
    EXPECT_EQ(line_starting("Vakomain.exe"), "Vakomain.exe : D:\\VAKOMAIN.EXE");
}

// Each script ends the dialog as confirmed; the block shows where the keys went.
struct Flow {
    const char* what;
    const char* script;
    // The letter's distance from A: e is 4 and z is 25.
    int drive;
    const char* directory;
    const char* command;
};

// The expected values show how a text field takes its first key: typing straight after entering
// replaces the value (tekst gives \TEKST), while after Shift+Tab and PgUp it adds to it (x gives
// \VAKOX). PgDn confirms from the drive and the directory field, leaving the later fields at their
// defaults.
TEST_F(Dialog, KeysMoveBetweenFieldsAndStoreTheirValues) {
    const Flow flows[] = {
        {"a letter on the drive field sets it and moves on",
         "type e\ntype tekst\nkey Enter Enter\n", 4, "\\TEKST", "C:\\COMMAND.COM"},
        {"digits, Backspace, Up, Home, Shift+Tab, PgUp do nothing on the drive",
         "type 5\nkey Backspace Up Home ShiftTab PgUp Left Del\ntype d\nkey PgDn\n", 3, "\\VAKO",
         "C:\\COMMAND.COM"},
        {"Up from the directory goes back to the drive", "key Enter Up\ntype f\nkey PgDn\n", 5,
         "\\VAKO", "C:\\COMMAND.COM"},
        {"PgDn on the drive writes the defaults", "key PgDn\n", 2, "\\VAKO", "C:\\COMMAND.COM"},
        {"a lower-case a is drive A:", "type a\nkey PgDn\n", 0, "\\VAKO", "C:\\COMMAND.COM"},
        {"a lower-case z is drive Z:", "type z\nkey PgDn\n", 25, "\\VAKO", "C:\\COMMAND.COM"},
        {"Tab moves on; Shift+Tab and PgUp in a text field do nothing",
         "key Tab ShiftTab PgUp\ntype x\nkey Tab\ntype c:\\command.com\nkey Enter\n", 2, "\\VAKOX",
         "C:\\COMMAND.COM"},
        {"blanks and case in both paths",
         "key Down\ntype  my dir\\ x\nkey Down\ntype d:\\dos\\ command.com\nkey Enter\n", 2,
         "\\MYDIR\\X", "D:\\DOS\\COMMAND.COM"},
        {"Up from the command field goes back to the directory",
         "key Enter Enter Up\ntype \\a\\b\\\nkey PgDn\n", 2, "\\A\\B", "C:\\COMMAND.COM"},
        {"Norwegian letters are stored as typed",
         "key Enter\ntype \\bøk\nkey Enter\ntype c:\\æ\\command.com\nkey Enter\n", 2, "\\B\x9bK",
         "C:\\\x91\\COMMAND.COM"},
    };
    for (const Flow& flow : flows) {
        SCOPED_TRACE(flow.what);
        // A fresh launcher for each flow, so that the block read back cannot be left from the flow
        // before.
        write_launcher();
        ASSERT_EQ(run(flow.script), 0);
        // Esc ends with exit code 0 as well, so it is the summary line that shows the dialog was
        // confirmed.
        EXPECT_FALSE(line_starting("Vakomain.exe").empty()) << screen();
        StoredBlock block = stored_block(read_file("VAKO.COM"));
        EXPECT_EQ(block.drive, flow.drive);
        EXPECT_EQ(block.directory, flow.directory);
        EXPECT_EQ(block.command, flow.command);
    }
}

// Cancelling is no failure: the exit code is 0, where a failed check gives 1. The scripts leave
// from the drive, command and directory fields, and in the last one the first Esc closes the error
// box and the second ends the dialog.
TEST_F(Dialog, EscWritesNothing) {
    const char* scripts[] = {
        "key Esc\n",
        "type e\ntype nytt\nkey Enter\n",  // then Esc on the command field
        "key Enter\ntype nytt\nkey Esc\n",
        // ESC on a refused directory: no second error box
        "key Enter\ntype kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk\nkey Enter Esc\nkey Esc\n",
    };
    for (const char* script : scripts) {
        SCOPED_TRACE(script);
        std::string keys = script;
        // The script without an Esc gets one here, after its Enter has moved on to the command
        // field.
        if (keys.find("Esc") == std::string::npos) keys += "key Esc\n";
        ASSERT_EQ(run(keys), 0);
        EXPECT_EQ(file("VAKO.COM"), launcher_image(300));
        EXPECT_FALSE(line_starting("Konfigureringen avbrutt av bruker.").empty()) << screen();
        EXPECT_TRUE(line_starting("Vakomain.exe").empty());
    }
}

// With a mouse driver: a right click in the dialog is Esc, a left click there
// does nothing, and a click in an error box closes it as Esc does.
TEST_F(Dialog, ARightClickIsEscAndAClickClosesABox) {
    // In the last script the forty letters are refused, the left click closes the error box, and
    // the right click then ends the dialog.
    const char* scripts[] = {
        "rclick 40 12\n",
        "click 40 12\nkey Esc\n",
        "key Enter\ntype kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk\nkey Enter\nclick 30 7\nrclick 2 "
        "2\n",
    };
    for (const char* script : scripts) {
        SCOPED_TRACE(script);
        ASSERT_EQ(run(script), 0);
        // The launcher is written once, before the loop, so a change made by one script would also
        // show in those after it.
        EXPECT_EQ(file("VAKO.COM"), launcher_image(300));
        EXPECT_FALSE(line_starting("Konfigureringen avbrutt av bruker.").empty()) << screen();
    }
}

// A full directory field without its leading backslash is one character too
// long for the block: refused, and the user stays on the field to shorten it.
TEST_F(Dialog, TooLongDirectoryIsRefusedAndKeptForEditing) {
    // Forty letters and the added backslash make 41 characters, but the 41-byte field holds 40 and
    // a terminator. One Backspace leaves 39 letters, which fit exactly.
    std::string forty(40, 'k');
    // The Esc must close just the error box: the Backspace after it has to reach the directory
    // text, still as typed.
    std::string script = "key Enter\ntype " + forty +
                         "\nkey Enter\nsnap refused\nkey Esc\n"
                         "key Backspace Enter\nkey PgDn\n";
    ASSERT_EQ(run(script), 0);
    EXPECT_NE(snapped("refused").find("Katalogen er for lang (høyst 40 tegn).  Trykk ESC"),
              std::string::npos)
        << snapped("refused");
    std::vector<uint8_t> file = read_file("VAKO.COM");
    EXPECT_EQ(stored_block(file).directory, "\\" + std::string(39, 'K'));
    EXPECT_EQ(stored_block(file).command, "C:\\COMMAND.COM");
    // The directory starts at offset 6, so its 40 characters fill 6 to 45 and the terminator takes
    // 46, right before the command at 47.
    EXPECT_EQ(file[46], 0) << "the field ends inside its 41 bytes";
}

}  // namespace

namespace {

TEST_F(Dialog, TooLittleMemoryEndsBeforeAnyCheck) {
    // The entry function runs inside the simulated PC, so it can take the memory before the
    // program starts. Sizes are in paragraphs of 16 bytes, and 560 of them are the 8960 bytes
    // left. The script is empty, as the run must end without waiting for a key.
    int code = run("", [] {
        dos_alloc((uint16_t)(dos_largest_free() - 560));  // 8960 bytes stay free
        return vakoinst::vakoinst_main();
    });
    EXPECT_EQ(code, 255);
    EXPECT_FALSE(line_starting("For lite minne tilgjengelig.").empty()) << screen();
    EXPECT_EQ(file("VAKO.COM"), launcher_image(300));
}

}  // namespace
