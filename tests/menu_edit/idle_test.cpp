// The clock on row 3, the idle count and the screen blanker.
#include <cstdio>
#include <cstring>

#include "edit_fixture.h"
#include "menu/core/menu_screen.h"
#include "menu/core/menu_state.h"
#include "menu/edit/idle.h"
#include "pc/pc.h"
#include "screen/keyboard.h"
#include "screen/utils.h"
#include "screen/video.h"

namespace {

const uint16_t KEY_WORD_A = 0x1E41;

class IdleTest : public EditTest {
protected:
    void with_minutes(int minutes) {
        Settings s;
        std::memset(&s, 0, sizeof s);
        s.blank_minutes = (int16_t)minutes;
        std::strcpy(s.blank_text[0], "Borte");
        put_settings(s);
    }
};

// The BIOS ring holds a key (read from memory: polling an empty ring would run
// the key script on).
bool key_waiting(const SimPc& pc) {
    return (pc.mem[0x41A] | pc.mem[0x41B] << 8) != (pc.mem[0x41C] | pc.mem[0x41D] << 8);
}

// The clock's 19 cells on row 3, and the same overwritten with '#', so that
// what a tick leaves unwritten shows.
std::string clock_row(const SimPc& pc) {
    std::string r;
    for (int x = 31; x <= 49; x++) r += (char)pc.char_at(x, 3);
    return r;
}
void scribble_clock(SimPc& pc) {
    for (int x = 31; x <= 49; x++) pc.mem[0xB8000 + (2 * 80 + x - 1) * 2] = '#';
}

// One tick a virtual second, as get_key would call the hook; the blanker, once
// it starts, finds the key pushed beforehand and takes it. 0: it never started.
int ticks_until_blank(int limit) {
    SimPc& pc = *sim_current();
    pc.push_key(KEY_WORD_A);
    for (int i = 1; i <= limit; i++) {
        pc.advance_ms(1000);
        idle_tick();
        if (!key_waiting(pc)) return i;
    }
    return 0;
}

TEST_F(IdleTest, BlankingStartsAtTheTickAfterTheLimit) {
    struct Case {
        int minutes;
        int limit;
        int blank_at;
    } cases[] = {
        {1, 200, 61}, {10, 700, 601}, {999, 60000, 59941},  // 999 * 60 does not fit 16 bits signed
        {0, 2000, 0}, {-5, 2000, 0},                        // a negative delay blanks never, like 0
    };
    for (const Case& c : cases) {
        with_minutes(c.minutes);
        static int result;
        static int limit;
        limit = c.limit;
        ASSERT_EQ(run("",
                      [] {
                          start_menu();
                          idle_tick();     // the redraw after the menu screen
                          reset_idle(13);  // a key
                          result = ticks_until_blank(limit);
                      }),
                  0);
        EXPECT_EQ(result, c.blank_at) << c.minutes;
    }
}

TEST_F(IdleTest, ClockRewritesOnlyWhatChanged) {
    options.time = "2000-03-04 23:58:58";
    static std::vector<std::string> rows;
    rows.clear();
    ASSERT_EQ(run("",
                  [] {
                      SimPc& pc = *sim_current();
                      auto clock = [&] { return clock_row(pc); };
                      auto scribble = [&] {
                          scribble_clock(pc);
                      };  // what the tick does not write stays
                      start_menu();
                      idle_tick();
                      rows.push_back(clock());
                      scribble();
                      idle_tick();  // the same second: nothing
                      rows.push_back(clock());
                      pc.advance_ms(1000);
                      idle_tick();  // 23:58:59
                      rows.push_back(clock());
                      scribble();
                      pc.advance_ms(1000);
                      idle_tick();  // 23:59:00
                      rows.push_back(clock());
                      scribble();
                      pc.advance_ms(61000);
                      idle_tick();  // 00:00:01 the next day
                      rows.push_back(clock());
                      scribble();
                      draw_menu_screen();
                      scribble();
                      idle_tick();  // the same second, after a redraw: everything
                      rows.push_back(clock());
                  }),
              0);
    // Column 41 is the menu screen's; the clock never writes it.
    std::vector<std::string> expected = {
        "2000-03-04 23:58:58", "###################", "#################59",
        "##############59:00", "2000-03-05#00:00:01", "2000-03-05#00:00:01",
    };
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(pc->attr_at(31, 3), 0x5E);
    EXPECT_EQ(pc->char_at(41, 3), '#');  // the blank between belongs to the menu screen
}

// The date is read again when the hour changes and written when its day
// differs from the one shown: at midnight, also into a new month and year,
// and not at the next hour of the same day.
TEST_F(IdleTest, DateIsWrittenAgainAtMidnightOnly) {
    struct Case {
        const char* start;
        const char* next_day;
    } cases[] = {
        {"2000-03-04 23:59:59", "2000-03-05"},
        {"2000-03-31 23:59:59", "2000-04-01"},
        {"1999-12-31 23:59:59", "2000-01-01"},
    };
    static std::vector<std::string> rows;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        options.time = c.start;
        rows.clear();
        ASSERT_EQ(run("",
                      [] {
                          SimPc& pc = *sim_current();
                          start_menu();
                          idle_tick();
                          scribble_clock(pc);
                          pc.advance_ms(2000);
                          idle_tick();  // 00:00:01 the next day
                          rows.push_back(clock_row(pc));
                          scribble_clock(pc);
                          pc.advance_ms(3661000);
                          idle_tick();  // 01:01:02 the same day
                          rows.push_back(clock_row(pc));
                      }),
                  0);
        std::vector<std::string> expected = {std::string(c.next_day) + "#00:00:01",
                                             "###########01:01:02"};
        EXPECT_EQ(rows, expected);
    }
}

TEST_F(IdleTest, TickLeavesWindowAttributeAndCursorAsTheyWere) {
    static ScreenInfo before, after;
    static int shown_before, shown_after;
    ASSERT_EQ(run("",
                  [] {
                      start_menu();
                      set_window(10, 10, 30, 15);
                      set_attr(0x1E);
                      goto_xy(4, 3);
                      cursor_on();
                      shown_before = cursor_shown();
                      get_scr_info(&before);
                      sim_current()->advance_ms(1000);
                      idle_tick();
                      get_scr_info(&after);
                      shown_after = cursor_shown();
                  }),
              0);
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
    EXPECT_EQ(shown_after, shown_before);
    EXPECT_EQ(pc->char_at(49, 3), '1');  // 12:00:01 drawn all the same
}

TEST_F(IdleTest, BlankerShowsTheLinesSwallowsItsKeyAndRestoresTheScreen) {
    put_settings([] {
        Settings s;
        std::memset(&s, 0, sizeof s);
        s.blank_minutes = 1;
        std::strcpy(s.blank_text[0], "En");
        std::strcpy(s.blank_text[1], "To linjer");
        std::strcpy(s.blank_text[3], "aldri vist");  // after an empty slot
        return s;
    }());
    static std::vector<uint8_t> before;
    static int key;
    ASSERT_EQ(run("wait 62s\nsnap blank\nkey A\nkey Esc\n",
                  [] {
                      start_menu();
                      idle_tick();
                      before = sim_current()->screen_cells();
                      key = get_key();
                  }),
              0);
    EXPECT_EQ(key, 27);  // the A only ended the blanking
    std::vector<uint8_t> after = pc->screen_cells();
    for (int x = 31; x <= 49; x++) after[(2 * 80 + x - 1) * 2] = before[(2 * 80 + x - 1) * 2];
    EXPECT_EQ(after, before);  // the clock aside
    const SimSnap* s = find_snap("blank");
    ASSERT_NE(s, nullptr);
    std::string all;
    int lit = 0;
    for (int y = 1; y <= 25; y++) all += snap_row("blank", y) + "\n";
    for (size_t i = 0; i < s->cells.size(); i += 2)
        if (s->cells[i] != ' ') {
            lit++;
            uint8_t a = s->cells[i + 1];
            EXPECT_TRUE(a >= 1 && a <= 7) << (int)a;  // a colour 1..7 on black
        }
    EXPECT_EQ(lit, 2 + 8);  // "En" and "To linjer" without its blank
    size_t first = all.find("En");
    size_t second = all.find("To linjer");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(second, first + 81);  // the next row, the same column
    EXPECT_EQ(all.find("aldri"), std::string::npos);
}

// Ten slots are stored, five are shown: with six set the sixth stays away.
TEST_F(IdleTest, BlankerShowsFiveOfSixLines) {
    put_settings([] {
        Settings s;
        std::memset(&s, 0, sizeof s);
        s.blank_minutes = 1;
        for (int i = 0; i < 6; i++) std::snprintf(s.blank_text[i], 40, "Linje %d", i + 1);
        return s;
    }());
    ASSERT_EQ(run("wait 62s\nsnap blank\nkey A\n",
                  [] {
                      start_menu();
                      idle_tick();
                      get_key();
                  }),
              124);
    std::string all;
    for (int y = 1; y <= 25; y++) all += snap_row("blank", y) + "\n";
    size_t first = all.find("Linje 1");
    ASSERT_NE(first, std::string::npos) << all;
    EXPECT_EQ(all.find("Linje 5"), first + 4 * 81) << all;
    EXPECT_EQ(all.find("Linje 6"), std::string::npos) << all;
}

TEST_F(IdleTest, BlankerWithEmptyFirstLineStaysBlack) {
    put_bytes("vako.cfg", {1, 0});
    ASSERT_EQ(run("wait 62s\nsnap blank\nkey A\n",
                  [] {
                      start_menu();
                      idle_tick();
                      get_key();
                  }),
              124);
    for (int y = 1; y <= 25; y++) EXPECT_EQ(snap_row("blank", y), std::string(80, ' '));
}

TEST_F(IdleTest, BlankerMovesItsLinesEveryTenSeconds) {
    with_minutes(1);
    // A snap each second from 61.5 s on: the lines first show at 60 to 61 s.
    std::string script = "wait 61500ms\nsnap s0\n";
    for (int i = 1; i <= 24; i++) script += "wait 1s\nsnap s" + std::to_string(i) + "\n";
    ASSERT_EQ(run(script + "key A\nkey Esc\n",
                  [] {
                      start_menu();
                      idle_tick();
                      get_key();
                  }),
              0);
    std::vector<int> moves;
    for (int i = 1; i <= 24; i++) {
        const SimSnap* before = find_snap("s" + std::to_string(i - 1));
        const SimSnap* now = find_snap("s" + std::to_string(i));
        ASSERT_TRUE(before && now) << i;
        if (now->cells != before->cells) moves.push_back(i);
    }
    EXPECT_EQ(moves, (std::vector<int>{9, 19}));
}

}  // namespace
