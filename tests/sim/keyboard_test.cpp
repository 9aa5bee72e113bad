/*
 * Runs small programs on a simulated PC and compares the keys they get with what a script or
 * push_key queued. The programs append key words to keys_read and virtual times to times_read,
 * which the tests read once sim_run returns. The reading loops never return by themselves, so a
 * run ends from inside a key call: with 124 when no key can come any more, or with the code given
 * to sim_stop_run. Other tests check the parts around this path: key names, script errors, screen
 * dumps taken by snap steps, and conversion between code page 865 and Unicode.
 */
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "pc/sim/cp865.h"
#include "pc/sim/key_names.h"
#include "sim_test.h"
#include "tests/support/temp_folder.h"

namespace {

// What the programs under sim_run saw.
std::vector<uint16_t> keys_read;
std::vector<uint64_t> times_read;

// Reads keys the way get_key does: poll, then read.
int poll_and_read_forever() {
    for (;;) {
        while (!bios_key_ready()) dos_idle();
        // Taken before the read, so it records when the poll saw the key.
        times_read.push_back(sim_current()->now_ms);
        keys_read.push_back(bios_read_key());
    }
}

// Polls the way the screen blanker does: a 100 ms delay between polls.
int poll_with_delays_forever() {
    // Time passes here in steps of 100 ms, so a key is noticed up to one step after it is due.
    for (;;) {
        while (!bios_key_ready()) pc_delay_ms(100);
        times_read.push_back(sim_current()->now_ms);
        keys_read.push_back(bios_read_key());
    }
}

int read_forever() {
    for (;;) {
        keys_read.push_back(bios_read_key());
        // Taken after the read, because the blocking read itself moves the clock to the end of a
        // wait.
        times_read.push_back(sim_current()->now_ms);
    }
}

class KeyScriptTest : public SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        // The vectors are globals and would otherwise carry keys over from the test before.
        keys_read.clear();
        times_read.clear();
    }
    void load(const std::string& script) {
        std::string error;
        // A failed ASSERT leaves only load(), so the calling test would go on without its script.
        ASSERT_TRUE(pc->load_script(script, &error)) << error;
    }
};

// The high byte of a word is the scan code and the low byte the character: 'a' is 1Eh and 61h,
// while keys without a character, such as Up, have 0 there. Names match in any case (altx), but
// single characters do not: a and A give different words.
TEST(KeyNames, NamesAndCharactersGiveBiosKeyWords) {
    struct {
        const char* name;
        uint16_t word;
    } cases[] = {
        {"Enter", 0x1C0D},     {"Esc", 0x011B},  {"Tab", 0x0F09},  {"ShiftTab", 0x0F00},
        {"Backspace", 0x0E08}, {"Up", 0x4800},   {"Down", 0x5000}, {"Left", 0x4B00},
        {"Right", 0x4D00},     {"Home", 0x4700}, {"End", 0x4F00},  {"PgUp", 0x4900},
        {"PgDn", 0x5100},      {"Ins", 0x5200},  {"Del", 0x5300},  {"F1", 0x3B00},
        {"F10", 0x4400},       {"AltX", 0x2D00}, {"altx", 0x2D00}, {"a", 0x1E61},
        {"A", 0x1E41},         {"5", 0x0635},    {"ø", 0x279B},    {"\\", 0x2B5C},
    };
    for (auto& c : cases) {
        uint16_t word = 0;
        EXPECT_TRUE(sim_key_by_name(c.name, &word)) << c.name;
        EXPECT_EQ(word, c.word) << c.name;
    }
    uint16_t word;
    EXPECT_FALSE(sim_key_by_name("F11", &word));
    EXPECT_FALSE(sim_key_by_name("☃", &word));
    EXPECT_EQ(sim_key_name(0x3B00), "F1");
    EXPECT_EQ(sim_key_name(0x1E61), "'a'");
}

TEST(KeyScriptParse, BadLinesAreReportedWithTheirNumber) {
    struct {
        const char* script;
        const char* error;
    } cases[] = {
        {"push Enter", "line 1: unknown step 'push'"},
        {"# comment\n\nkey Enter Nope", "line 3: unknown key 'Nope'"},
        {"key", "line 1: key needs a key name"},
        {"wait 10", "line 1: bad duration '10' (150ms, 61s, 10m)"},
        {"wait 5h", "line 1: bad duration '5h' (150ms, 61s, 10m)"},
        {"type", "line 1: type needs a text"},
        {"type \xE2\x98\x83", "line 1: character U+2603 has no code in code page 865"},
        {"snap ../up", "line 1: bad snap name '../up'"},
        {"snap", "line 1: bad snap name ''"},
        {"click 3", "line 1: click needs a column and a row (1-based)"},
        {"rclick 0 5", "line 1: rclick needs a column and a row (1-based)"},
        {"click 4 256", "line 1: click needs a column and a row (1-based)"},
        {"click x 2 3", "line 1: click needs a column and a row (1-based)"},
    };
    for (auto& c : cases) {
        SimPc pc;
        std::string error;
        EXPECT_FALSE(pc.load_script(c.script, &error)) << c.script;
        EXPECT_EQ(error, c.error) << c.script;
        EXPECT_FALSE(pc.has_script());
    }
}

TEST_F(KeyScriptTest, TypeAndKeyQueueInOrderBlanksIncluded) {
    // Covers a CR before the line end, which must not be typed, and the blank between the two
    // letters, which must be (3920h). In a key step the blanks only separate names.
    load("type a ø\r\n  # indented comment\nkey Up F10 x\n");
    EXPECT_EQ(sim_run(read_forever), 124);
    std::vector<uint16_t> want = {0x1E61, 0x3920, 0x279B, 0x4800, 0x4400, 0x2D78};
    EXPECT_EQ(keys_read, want);
    EXPECT_TRUE(pc->script_done());
}

// Each empty poll calls dos_idle once, which moves the clock 1 ms. The second wait starts when the
// first key has come, so b is due at 150 + 2000 = 2150 ms, after as many idle calls.
TEST_F(KeyScriptTest, WaitPassesTimeOneMillisecondPerEmptyPoll) {
    load("wait 150ms\nkey a\nwait 2s\nkey b\n");
    EXPECT_EQ(sim_run(poll_and_read_forever), 124);
    ASSERT_EQ(keys_read.size(), 2u);
    EXPECT_EQ(times_read[0], 150u);
    EXPECT_EQ(times_read[1], 2150u);
    EXPECT_EQ(pc->idle_calls, 2150);
}

TEST_F(KeyScriptTest, DelaysBetweenPollsCountTowardsTheWait) {
    load("wait 62s\nkey a\n");
    EXPECT_EQ(sim_run(poll_with_delays_forever), 124);
    ASSERT_EQ(times_read.size(), 1u);
    // Ends at the first poll after 62 s of virtual time, not after 62000 polls.
    EXPECT_GE(times_read[0], 62000u);
    // Polls are 100 ms apart, so about 620 of them cover the wait; the limit leaves room for two
    // late steps. Counting 1 ms per poll instead would end near 6200 s.
    EXPECT_LT(times_read[0], 62200u);
}

// Nothing polls here: a single blocking read has to skip the whole 10 minutes, 600000 ms, at once.
TEST_F(KeyScriptTest, ReadingJumpsToTheEndOfTheWait) {
    load("wait 10m\nkey a\n");
    EXPECT_EQ(sim_run(read_forever), 124);
    ASSERT_EQ(times_read.size(), 1u);
    EXPECT_EQ(times_read[0], 600000u);
    // The BIOS ticks follow: 10 minutes are 10922 ticks more than at noon.
    EXPECT_EQ(peek16(0x40, 0x6C) | peek16(0x40, 0x6E) << 16, 786520 + 10923);
}

TEST_F(KeyScriptTest, NoScriptNoHostStopsWith124) {
    EXPECT_EQ(sim_run(poll_and_read_forever), 124);
    // The host's callback is asked instead when it is set.
    int asked = 0;
    // The third call supplies Esc and the next one ends the run with 5, so exactly one key is
    // read. The first run adds none to that count.
    pc->on_key_wait = [&](bool block) {
        asked++;
        if (block || asked == 3) pc->push_key(0x011B);
        if (asked > 3) sim_stop_run(5);
    };
    EXPECT_EQ(sim_run(poll_and_read_forever), 5);
    EXPECT_EQ(keys_read.size(), 1u);
}

TEST_F(KeyScriptTest, RingHoldsFifteenKeysTheRestWait) {
    for (uint16_t i = 0; i < 40; i++) pc->push_key((uint16_t)(0x1E00 + i));
    uint16_t head = peek16(0x40, 0x1A), tail = peek16(0x40, 0x1C);
    // Head and tail are byte offsets into a ring of 32 bytes, 1Eh to 3Dh. One of its 16 words
    // stays free, as a full ring would otherwise look empty. Adding 32 keeps the difference
    // positive after a wrap: head 20h and tail 1Eh give -2 + 32 = 30.
    EXPECT_EQ((tail - head + 32) % 32, 30);  // 15 words
    EXPECT_EQ(sim_run(read_forever), 124);
    ASSERT_EQ(keys_read.size(), 40u);
    for (uint16_t i = 0; i < 40; i++) EXPECT_EQ(keys_read[i], 0x1E00 + i);
    // Forty words are 80 bytes, more than the ring holds, so the head has to wrap to stay in this
    // range.
    EXPECT_GE(peek16(0x40, 0x1A), 0x1E);
    EXPECT_LT(peek16(0x40, 0x1A), 0x3E);
}

// A dialog's end empties the buffer: the rest of one step's keys goes, the
// next step and the keys queued behind a full ring (typed earlier) do not
// survive either, but a later step still comes.
int read_one_flush_then_read_forever() {
    keys_read.push_back(bios_read_key());
    bios_flush_keys();
    return read_forever();
}

TEST_F(KeyScriptTest, FlushDropsKeysTypedTogetherNotLaterSteps) {
    // j is read, the flush drops a from the same step, and b still arrives because it belongs to a
    // step of its own.
    load("type ja\nkey b\n");
    EXPECT_EQ(sim_run(read_one_flush_then_read_forever), 124);
    std::vector<uint16_t> want = {0x246A, 0x3062};
    EXPECT_EQ(keys_read, want);

    // The second run appends to the same vector. Of its 20 keys 15 fit the ring and 5 wait behind
    // it; the flush must drop both groups, leaving just the one read before it.
    keys_read.clear();
    for (uint16_t i = 0; i < 20; i++) pc->push_key((uint16_t)(0x1E00 + i));
    EXPECT_EQ(sim_run(read_one_flush_then_read_forever), 124);
    EXPECT_EQ(keys_read, std::vector<uint16_t>{0x1E00});
}

TEST_F(KeyScriptTest, LongTypeWaitsForRoomInTheRing) {
    load("type abcdefghijklmnopqrstuvwxyz\n");
    EXPECT_EQ(sim_run(poll_and_read_forever), 124);
    std::string got;
    // The cast keeps the low byte, the character, and drops the scan code.
    for (uint16_t w : keys_read) got += (char)w;
    EXPECT_EQ(got, "abcdefghijklmnopqrstuvwxyz");
}

int draw_then_read() {
    poke16(0xB800, 0, 0x1FC9);                   // ╔ in the top-left corner
    // Row 24, column 79, counted from 0, is the last cell of an 80x25 screen, at byte 3998.
    poke16(0xB800, (24 * 80 + 79) * 2, 0x079B);  // ø in the bottom-right
    // A snap step is carried out when the program waits for a key, so the first dump shows the
    // screen before the X is written and the second one after it.
    bios_read_key();
    poke8(0xB800, 2, 'X');
    bios_read_key();
    return 3;
}

TEST_F(KeyScriptTest, SnapWritesRawCellsAndUtf8Rows) {
    TempFolder screens("simsnap");
    const std::string& dir = screens.path();
    SimOptions options;
    options.screens_dir = dir;
    boot(options);
    load("snap first\nkey Enter\nsnap second\nkey Enter\n");
    EXPECT_EQ(sim_run(draw_then_read), 3);

    std::ifstream bin(std::string(dir) + "/first.bin", std::ios::binary);
    std::string cells((std::istreambuf_iterator<char>(bin)), std::istreambuf_iterator<char>());
    // Two bytes a cell, character first and attribute second, make 4000; the word 1FC9h therefore
    // appears as C9h, 1Fh.
    ASSERT_EQ(cells.size(), 80u * 25 * 2);
    EXPECT_EQ((uint8_t)cells[0], 0xC9);
    EXPECT_EQ((uint8_t)cells[1], 0x1F);
    EXPECT_EQ((uint8_t)cells[2], ' ');

    std::ifstream txt(std::string(dir) + "/first.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(txt, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 25u);
    EXPECT_EQ(lines[0], "╔" + std::string(79, ' '));
    EXPECT_EQ(lines[24], std::string(79, ' ') + "ø");
    for (const std::string& line : lines) {
        std::string bytes;
        // Converted back first, because a row's UTF-8 length is not its width: ╔ alone takes three
        // bytes.
        ASSERT_TRUE(utf8_to_cp865(line, &bytes));
        EXPECT_EQ(bytes.size(), 80u);
    }
    // The second dump was taken when the program next waited.
    ASSERT_EQ(pc->snaps.size(), 2u);
    EXPECT_EQ(pc->snaps[1].cells[2], 'X');
    EXPECT_EQ(pc->snap_failures, 0);
}

TEST(Cp865, EveryCodeComesBackAndTheNordicLettersAreRight) {
    // Starts at 1 because code 0 becomes a space, which comes back as 20h and not 0.
    for (int code = 1; code < 256; code++)
        EXPECT_EQ(cp865_from_unicode(cp865_to_unicode((uint8_t)code)), code) << code;
    EXPECT_EQ(cp865_to_unicode(0x00), 0x20u);  // blank glyph
    struct {
        uint8_t code;
        const char* text;
    } glyphs[] = {{0x9B, "ø"}, {0x9D, "Ø"}, {0x86, "å"}, {0x8F, "Å"},     {0x91, "æ"},
                  {0x92, "Æ"}, {0xAF, "¤"}, {0xDB, "█"}, {0xC9, "╔"},     {0xCD, "═"},
                  {0xB3, "│"}, {0x01, "☺"}, {0x7F, "⌂"}, {0xFF, "\u00A0"}};
    for (auto& g : glyphs) {
        EXPECT_EQ(cp865_to_utf8(std::string(1, (char)g.code)), g.text) << (int)g.code;
        std::string back;
        EXPECT_TRUE(utf8_to_cp865(g.text, &back));
        EXPECT_EQ(back, std::string(1, (char)g.code));
    }
    std::string out;
    EXPECT_FALSE(utf8_to_cp865("\xC3", &out));  // cut UTF-8
    EXPECT_FALSE(utf8_to_cp865("€", &out));     // no code
}

}  // namespace
