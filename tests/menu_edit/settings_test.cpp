// vako.cfg and the F6 dialog.
#include <sys/stat.h>

#include <cstring>

#include "edit_fixture.h"
#include "menu/core/menu_state.h"
#include "menu/edit/settings.h"
#include "texts/texts.h"

namespace {

// The length is bounded because a slot filled with 40 characters has no NUL.
std::string slot(const Settings& s, int i) {
    return std::string(s.blank_text[i], strnlen(s.blank_text[i], 40));
}

Settings sample_settings() {
    Settings s;
    // Cleared first so that the bytes behind each text are zero too; the tests compare whole
    // images with memcmp.
    std::memset(&s, 0, sizeof s);
    s.blank_minutes = 25;
    for (int i = 0; i < 10; i++) std::snprintf(s.blank_text[i], 40, "linje %d", i);
    return s;
}

// dialog() drives the settings dialog by a script of keys, and read_settings() then tells what
// reached the disk. The global settings shows what the program holds in memory, so a test can
// compare the two.
class SettingsTest : public EditTest {
protected:
    // A file of the wrong size is a failure, but the copy is still bounded by the shorter of the
    // two sizes, and what the file lacks reads as zero.
    Settings read_settings() const {
        Settings s;
        std::memset(&s, 0, sizeof s);
        std::vector<uint8_t> bytes = read_file("vako.cfg");
        EXPECT_EQ(bytes.size(), sizeof s);
        std::memcpy(&s, bytes.data(), std::min(bytes.size(), sizeof s));
        return s;
    }
    int dialog(const std::string& script) {
        return run(script, [] {
            start_menu();
            edit_settings();
        });
    }
};

TEST_F(SettingsTest, LoadGivesDefaultsOrWhatTheFileHas) {
    // With no file the defaults are used, and loading must not create one.
    ASSERT_EQ(run("", [] { load_settings(); }), 0);
    EXPECT_EQ(+settings.blank_minutes, 10);
    EXPECT_EQ(slot(settings, 0), "-SKJERMBESKYTTER-");
    EXPECT_EQ(slot(settings, 1), "Trykk en tast for");
    EXPECT_EQ(slot(settings, 2), "retur til menyen!");
    for (int i = 3; i < 10; i++) EXPECT_EQ(slot(settings, i), "");
    EXPECT_FALSE(exists("vako.cfg"));

    // The first two bytes are the minutes, low byte first, and the rest begins slot 0. Slots the
    // file doesn't reach become empty and don't get the default texts.
    put_bytes("vako.cfg", {5, 0, 'H', 'e', 'i'});  // a short file fills what it has
    ASSERT_EQ(run("", [] { load_settings(); }), 0);
    EXPECT_EQ(+settings.blank_minutes, 5);
    EXPECT_EQ(slot(settings, 0), "Hei");
    for (int i = 1; i < 10; i++) EXPECT_EQ(slot(settings, i), "");

    Settings full = sample_settings();
    put_settings(full);
    ASSERT_EQ(run("", [] { load_settings(); }), 0);
    EXPECT_EQ(std::memcmp(&settings, &full, sizeof full), 0);
}

TEST_F(SettingsTest, DialogStoresMinutesAndLinesUnlessEsc) {
    // Esc after edits in two fields must leave both the disk and the settings in memory as they
    // were.
    ASSERT_EQ(dialog("type 7\nkey Enter\ntype Borte\nkey Esc\n"), 0);
    EXPECT_FALSE(exists("vako.cfg"));
    EXPECT_EQ(+settings.blank_minutes, 10);
    EXPECT_EQ(slot(settings, 0), "-SKJERMBESKYTTER-");

    // The snapshot comes before the typing, so it shows the defaults. Typing 1 into a field that
    // holds 10 gives 1, not 101, and PgDn saves.
    ASSERT_EQ(dialog("snap dialog\ntype 1\nkey Down\ntype Hallo\nkey PgDn\n"), 0);
    Settings saved = read_settings();
    EXPECT_EQ(+saved.blank_minutes, 1);
    EXPECT_EQ(slot(saved, 0), "Hallo");
    EXPECT_EQ(slot(saved, 1), "Trykk en tast for");
    EXPECT_EQ(std::memcmp(&saved, &settings, sizeof saved), 0);
    // Window (4,6)-(76,16): its row 2 is screen row 8, its column 57 screen column 61.
    EXPECT_EQ(snap_row("dialog", 8).substr(60, 5), "[ 10]");
    // The field is 40 characters wide, 42 with its brackets.
    EXPECT_EQ(snap_row("dialog", 10).substr(31, 42), "[-SKJERMBESKYTTER-                       ]");
}

TEST_F(SettingsTest, FieldsAreBoundedAndHiddenSlotsCarriedAlong) {
    Settings s = sample_settings();
    std::memset(s.blank_text[0], 'X', 40);  // no NUL in the slot
    // A negative number inside the field's range is kept as it is.
    s.blank_minutes = -5;
    put_settings(s);
    // Two characters more than the 39 the field accepts; byte 39 of the slot stays for the NUL.
    std::string typed(41, 'a');
    // The first two Enters pass the minutes and slot 0 without an edit, so the typing lands in
    // slot 1.
    ASSERT_EQ(
        dialog("snap dialog\nkey Enter Enter\ntype " + typed + "\nkey Enter Enter Enter Enter\n"),
        0);
    Settings saved = read_settings();
    EXPECT_EQ(+saved.blank_minutes, -5);
    EXPECT_EQ(slot(saved, 0), std::string(40, 'X'));  // untouched, still without NUL
    EXPECT_EQ(slot(saved, 1), std::string(39, 'a'));
    EXPECT_EQ(saved.blank_text[1][39], 0);
    // The slots not typed into must come back from the file unchanged, whether or not the dialog
    // shows them.
    for (int i = 2; i < 10; i++) EXPECT_EQ(slot(saved, i), slot(s, i)) << i;
    EXPECT_EQ(snap_row("dialog", 8).substr(60, 5), "[ -5]");
    EXPECT_EQ(snap_row("dialog", 10).substr(31, 42), "[" + std::string(40, 'X') + "]");
    EXPECT_EQ(snap_row("dialog", 11).substr(31, 42), "[linje 1" + std::string(33, ' ') + "]");
}

// The field holds three characters, so values are brought into -99 to 999. 32767 and 1000 both
// show as 999, and -100 as -99; -99 is the edge that stays.
TEST_F(SettingsTest, MinutesOutOfRangeShowInTheFieldAndSaveAsShown) {
    const struct {
        int16_t in_file;
        const char* shown;
        int16_t saved;
    } cases[] = {
        {32767, "[999]", 999}, {1000, "[999]", 999}, {-100, "[-99]", -99}, {-99, "[-99]", -99}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in_file);
        Settings s = sample_settings();
        s.blank_minutes = c.in_file;
        put_settings(s);
        // PgDn without an edit still saves, so the file gets the bounded value.
        ASSERT_EQ(dialog("snap dialog\nkey PgDn\n"), 0);
        // Nothing spills past the "]".
        EXPECT_EQ(snap_row("dialog", 8).substr(60, 6), std::string(c.shown) + " ");
        EXPECT_EQ(+read_settings().blank_minutes, c.saved);
    }
}

// A save that fails while creating or while writing must leave three things as they were: the old
// file's bytes, the list of files, with no half-written one beside it, and the settings in memory.
TEST_F(SettingsTest, FailedWriteKeepsTheOldFile) {
    struct Case {
        FileFault fault;
        const char* message;
    } cases[] = {
        {{FileOp::create, "", 0, -1}, txt_cfg_open_failed},
        {{FileOp::write, "", 100, -1}, txt_cfg_write_failed},
    };
    put_menu("VAKO0000.VKO", empty_menu("H O V E D M E N Y"));  // nothing else to save
    for (const Case& c : cases) {
        put_settings(sample_settings());
        std::vector<uint8_t> before = read_file("vako.cfg");
        // The fault is set up before the program starts. The references stay valid because
        // dialog() returns within the same turn of the loop.
        before_run = [&](SimPc& pc) { pc.faults.push_back(c.fault); };
        ASSERT_EQ(dialog("type 3\nkey PgDn\nsnap error\nkey Esc\n"), 0);
        EXPECT_NE(snap_row("error", 7).find(c.message), std::string::npos) << c.message;
        EXPECT_EQ(read_file("vako.cfg"), before) << c.message;
        EXPECT_EQ(file_names(), (std::vector<std::string>{"VAKO0000.VKO", "vako.cfg"}))
            << c.message;
        // The edit is taken back: memory holds what is on disk.
        EXPECT_EQ(std::memcmp(&settings, before.data(), sizeof settings), 0) << c.message;
    }
}

TEST_F(SettingsTest, ReadOnlyFileIsReplaced) {
    put_settings(sample_settings());
    // Mode 0444 takes the write permission from the owner too, so the save must get past a file it
    // can't open for writing.
    chmod(path("vako.cfg").c_str(), 0444);
    ASSERT_EQ(dialog("type 4\nkey PgDn\n"), 0);
    EXPECT_EQ(+read_settings().blank_minutes, 4);
}

}  // namespace
