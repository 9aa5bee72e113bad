/*
 * Feeds named keys to edit_line and edit_yes_no on a simulated PC and checks the key they end
 * with, the value they leave, the screen cells and the cursor. A test puts the arguments in run,
 * sets up a KeyFeeder and starts one of the small run functions through sim_run, and then reads
 * the results from run and from the screen. The feeder's before_key hook lets a test look at the
 * screen while the field is still waiting for a key.
 */
#include <cstring>
#include <string>

#include "screen/fields.h"
#include "screen/keyboard.h"
#include "screen/utils.h"
#include "screen/windows.h"
#include "key_feeder.h"
#include "screen_test.h"

namespace {

// What the program under sim_run works on; sim_run takes a plain function.
struct Run {
    // Larger than any text or width used here, so that marker characters are left behind the
    // field.
    char buf[64];
    int16_t width;
    // 0 is no, any other value is yes.
    int16_t flag;
    // The key that ended the field: 13 for Enter, 27 for Esc, and a negative number for the keys
    // without a character, -72 for Up, -80 for Down and -81 for PgDn.
    int16_t key;
} run;

int run_edit_line() {
    // The first colour is for the untouched field, the second for after the first key. The second
    // is also the window's own colour.
    run.key = edit_line(run.buf, run.width, 0x0F, 0x1F);
    return 0;
}

int run_edit_yes_no() {
    run.key = edit_yes_no(&run.flag, 0x0F, 0x1F);
    return 0;
}

const char* variant_name(int on) {
    return on ? "menu program (Shift+Tab as Up)" : "configuration program";
}

}  // namespace

class FieldsTest : public ScreenTest {
protected:
    void SetUp() override {
        // The base comes first, as the window needs the simulated PC in place.
        ScreenTest::SetUp();
        set_explode(0);
        ASSERT_EQ(1, win_open(5, 4, 60, 12, 0x1F, 0x1E, " T ", FRAME_SINGLE));
        goto_xy(3, 2);  // the field starts at screen column 8, row 6
    }
    // Fills the buffer with a canary behind the text, so that any byte
    // written past what the field may touch shows.
    void load(const char* text, int width) {
        memset(run.buf, '~', sizeof run.buf);
        strcpy(run.buf, text);
        run.width = (int16_t)width;
    }
};

// A character as the first key replaces the whole text, while any other first key keeps it. This
// holds for ignored keys too: Shift+Tab and then X gives ABX and not X. In a full field the cursor
// stays on the last cell, so with width 3 the keys A B C D E leave ABE, D and E each replacing the
// character there.
TEST_F(FieldsTest, EditLineKeys) {
    struct Case {
        const char* what;
        const char* text;
        int width;
        const char* keys;
        int want_key;
        const char* want_text;
        // Cases that do not depend on Shift+Tab leave this out and run with it acting as Up.
        int shift_tab_as_up = 1;
    } cases[] = {
        {"typing at once replaces", "HELLO", 10, "X Enter", 13, "X"},
        {"End keeps the text", "HELLO", 10, "End X Y Enter", 13, "HELLOXY"},
        {"Home inserts in front", "HELLO", 10, "Home X Enter", 13, "XHELLO"},
        {"Del first keeps and deletes", "HELLO", 10, "Home Del Enter", 13, "ELLO"},
        {"Backspace first keeps and deletes", "HELLO", 10, "Backspace Enter", 13, "HELL"},
        {"Left and Right", "ABC", 10, "Home Right X Left Left Y Enter", 13, "YAXBC"},
        {"Right stops at the end", "ABC", 10, "Right Right X Enter", 13, "ABCX"},
        {"full field: cursor on the last character", "ABC", 3, "Right X Enter", 13, "ABX"},
        {"full field: the last character falls off", "ABC", 3, "Home X Enter", 13, "XAB"},
        {"typing past the end replaces the last", "", 3, "A B C D E Enter", 13, "ABE"},
        {"Backspace at the start does nothing", "ABC", 10, "Home Backspace Enter", 13, "ABC"},
        {"Del at the end does nothing", "ABC", 10, "End Del Enter", 13, "ABC"},
        {"Backspace deletes to the left", "ABC", 10, "End Backspace Backspace Enter", 13, "A"},
        {"trailing blanks are removed", "AB", 10, "End Space Space Enter", 13, "AB"},
        {"an all-blank text comes back empty", "AB", 10, "Space Space Enter", 13, ""},
        {"leading blanks stay", "AB", 10, "Home Space Enter", 13, " AB"},
        {"code page 865 letters are characters", "", 5, "#155 #134 Enter", 13, "\x9B\x86"},
        {"PgUp, F-keys, Ins, control keys, Break ignored", "AB", 10,
         "PgUp F1 Ins Ctrl-A Break AltX X Enter", 13, "ABX"},
        {"ESC after editing", "HELLO", 10, "End X Backspace Backspace Esc", 27, "HELLO"},
        {"ESC as the first key", "HELLO", 10, "Esc", 27, "HELLO"},
        {"Tab ends as Down", "AB", 10, "End X Tab", -80, "ABX"},
        {"Up", "AB", 10, "Up", -72, "AB"},
        {"Down", "AB", 10, "Down", -80, "AB"},
        {"PgDn", "AB", 10, "PgDn", -81, "AB"},
        {"Shift+Tab ends as Up", "AB", 10, "ShiftTab", -72, "AB", 1},
        {"Shift+Tab ignored", "AB", 10, "ShiftTab X Enter", 13, "ABX", 0},
        {"longer text kept when only looked at", "ABCDEFGHIJ", 5, "Right Left Enter", 13,
         "ABCDEFGHIJ"},
        {"longer text: Del keeps the rest", "ABCDEFGHIJ", 5, "Home Del Enter", 13, "BCDEFGHIJ"},
        {"longer text: typing cuts it", "ABCDEFGHIJ", 5, "Home X Enter", 13, "XABCD"},
        {"longer text: End stands on the last cell", "ABCDEFGHIJ", 5, "End X Enter", 13, "ABCDX"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.what << " [" << c.keys << "] " << variant_name(c.shift_tab_as_up));
        // The setting outlasts a single field, so each case sets it again.
        set_shift_tab_as_up((int16_t)c.shift_tab_as_up);
        load(c.text, c.width);
        // The whole buffer is kept, markers included, because Esc must leave every byte as it was
        // and not just the text.
        char before[sizeof run.buf];
        memcpy(before, run.buf, sizeof before);
        KeyFeeder feeder(pc.get(), c.keys);
        // A status other than 0 means that the keys ran out before the field ended.
        ASSERT_EQ(0, sim_run(run_edit_line)) << "the field wanted more keys";
        EXPECT_EQ(c.want_key, run.key);
        EXPECT_STREQ(c.want_text, run.buf);
        if (c.want_key == 27) {
            EXPECT_EQ(0, memcmp(before, run.buf, sizeof before)) << "ESC changed the buffer";
        } else {
            // Nothing beyond the field and its NUL is touched.
            size_t room = std::max(strlen(c.text), (size_t)c.width) + 1;
            // A text longer than the field may be rewritten over its own length: ten characters in
            // a field of five make the first 11 bytes fair to touch, and the check starts at byte
            // 11.
            for (size_t i = room; i < sizeof run.buf; i++) ASSERT_EQ('~', run.buf[i]) << i;
        }
    }
}

// The hook runs before each of the four keys, so seen[0] is the untouched field and seen[1] to
// seen[3] show it after End, Home and X. Nine cells are read for a field of eight, columns 8 to
// 15, to show that the cell behind it is left alone.
TEST_F(FieldsTest, EditLineDrawsTheFieldAndPlacesTheCursor) {
    // Hidden on entry, so that the field must both show the cursor and hide it again.
    cursor_off();
    load("HELLOWORLD", 8);
    KeyFeeder feeder(pc.get(), "End Home X Esc");
    struct Seen {
        std::string text, attrs;
        int cursor_x;
        int16_t shown;
    };
    std::vector<Seen> seen;
    feeder.before_key = [&](size_t) {
        seen.push_back({text(8, 6, 16, 6), attrs(8, 6, 16, 6), pc->cursor_x(), cursor_shown()});
    };
    ASSERT_EQ(0, sim_run(run_edit_line));
    ASSERT_EQ(4u, seen.size());
    // Fresh: cut to the field, in first_attr, the cursor on the last cell.
    EXPECT_EQ("HELLOWOR.\n", seen[0].text);
    // The ninth cell has the window's colour.
    EXPECT_EQ("0F 0F 0F 0F 0F 0F 0F 0F 1F\n", seen[0].attrs);
    EXPECT_EQ(15, seen[0].cursor_x);
    EXPECT_EQ(1, seen[0].shown);
    // After the first key: edit_attr.
    EXPECT_EQ("1F 1F 1F 1F 1F 1F 1F 1F 1F\n", seen[1].attrs);
    EXPECT_EQ(15, seen[1].cursor_x);
    EXPECT_EQ(8, seen[2].cursor_x);  // Home
    // X is put in front and the text is cut to eight characters again, so the last R falls off the
    // visible part.
    EXPECT_EQ("XHELLOWO.\n", seen[3].text);
    EXPECT_EQ(9, seen[3].cursor_x);
    // ESC: the caller's text stays, the field shows what was last drawn, the
    // cursor is hidden again.
    EXPECT_STREQ("HELLOWORLD", run.buf);
    EXPECT_EQ("XHELLOWO.\n", text(8, 6, 16, 6));
    EXPECT_EQ(0, cursor_shown());
}

TEST_F(FieldsTest, EditLineBlanksTheRestOfTheField) {
    load("ABCDEF", 8);
    KeyFeeder feeder(pc.get(), "End Backspace Backspace Backspace Enter");
    ASSERT_EQ(0, sim_run(run_edit_line));
    // Three letters are left, and the five cells behind them must be blank, with nothing of DEF
    // still standing.
    EXPECT_EQ("ABC.....\n", text(8, 6, 15, 6));
    EXPECT_EQ(1, cursor_shown());  // shown on entry, shown after
}

// The letters j and n, small or capital, set the value and end the field at once with 13, as if
// Enter had followed. Other letters and the editing keys do nothing, so the last case waits for
// its j.
TEST_F(FieldsTest, EditYesNoKeys) {
    struct Case {
        int flag;
        const char* keys;
        int want_key;
        int want_flag;
        int shift_tab_as_up = 1;
    } cases[] = {
        {1, "Enter", 13, 1},
        {0, "Enter", 13, 0},
        {0, "j", 13, 1},
        {0, "J", 13, 1},
        {1, "N", 13, 0},
        {1, "n", 13, 0},
        {7, "Esc", 27, 7},  // any value other than 0 is yes, and stays as it is
        {0, "Tab", -80, 0},
        {0, "Up", -72, 0},
        {0, "Down", -80, 0},
        {0, "PgDn", -81, 0},
        {1, "ShiftTab", -72, 1, 1},
        {1, "ShiftTab Esc", 27, 1, 0},
        {0, "PgUp x Space Backspace F1 Left Home j", 13, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flag " << c.flag << " [" << c.keys << "] "
                                        << variant_name(c.shift_tab_as_up));
        set_shift_tab_as_up((int16_t)c.shift_tab_as_up);
        // The field is drawn where the cursor stands, and the checks below read from column 8, so
        // each case puts the cursor back.
        goto_xy(3, 2);
        run.flag = (int16_t)c.flag;
        KeyFeeder feeder(pc.get(), c.keys);
        ASSERT_EQ(0, sim_run(run_edit_yes_no)) << "the field wanted more keys";
        EXPECT_EQ(c.want_key, run.key);
        EXPECT_EQ(c.want_flag, run.flag);
        // No is three letters and yes two, so yes must also blank the third cell.
        EXPECT_EQ(c.want_flag ? "Ja.\n" : "Nei\n", text(8, 6, 10, 6));
        // The field ends in the second colour whatever key ended it, even when that was the first
        // key.
        EXPECT_EQ("1F 1F 1F\n", attrs(8, 6, 10, 6));
    }
}

TEST_F(FieldsTest, EditYesNoShowsTheValueFreshThenEdited) {
    cursor_off();
    run.flag = 0;
    KeyFeeder feeder(pc.get(), "j");
    std::string fresh_text, fresh_attrs;
    int cursor_x = 0;
    int16_t shown = 0;
    // There is only one key, so the hook runs once and sees the field before anything is pressed.
    feeder.before_key = [&](size_t) {
        fresh_text = text(8, 6, 10, 6);
        fresh_attrs = attrs(8, 6, 10, 6);
        cursor_x = pc->cursor_x();
        shown = cursor_shown();
    };
    ASSERT_EQ(0, sim_run(run_edit_yes_no));
    EXPECT_EQ("Nei\n", fresh_text);
    EXPECT_EQ("0F 0F 0F\n", fresh_attrs);
    // The cursor stands on the first cell, unlike in edit_line, where it starts at the end of the
    // text.
    EXPECT_EQ(8, cursor_x);
    EXPECT_EQ(1, shown);
    EXPECT_EQ("Ja.\n", text(8, 6, 10, 6));
    EXPECT_EQ(0, cursor_shown());
    // The current colour is the window's after the field, not the first colour that the field was
    // drawn in.
    EXPECT_EQ(0x1F, get_attr());
}
