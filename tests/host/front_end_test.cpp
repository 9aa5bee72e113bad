// The front-end between the simulated PC and a fake terminal: how it sleeps
// while the program polls, which keys reach the PC, the small-terminal
// message, the overlay after a command, and handing the terminal back.
#include "host/terminal/front_end.h"

#include <gtest/gtest.h>

#include "fake_io.h"
#include "pc/pc.h"
#include "pc/sim/key_names.h"
#include "test_caps.h"
#include "vt_screen.h"

namespace {

void put_text(int row, int col, const char* text, uint8_t attr) {
    for (int i = 0; text[i]; ++i) {
        uint16_t off = uint16_t(2 * (row * 80 + col + i));
        poke8(0xB800, off, uint8_t(text[i]));
        poke8(0xB800, uint16_t(off + 1), attr);
    }
}

std::vector<std::string> queued_keys() {
    std::vector<std::string> keys;
    SimPc* pc = sim_current();
    auto wait = pc->on_key_wait;
    pc->on_key_wait = nullptr;  // only what is queued now
    while (true) {
        // The ring is read the BIOS way; with nothing queued, stop.
        uint16_t head = peek16(0x40, 0x1A), tail = peek16(0x40, 0x1C);
        if (head == tail) break;
        keys.push_back(sim_key_name(bios_read_key()));
    }
    pc->on_key_wait = wait;
    return keys;
}

std::string key(const char* name) {
    uint16_t w = 0;
    sim_key_by_name(name, &w);
    return sim_key_name(w);
}

class FrontEndTest : public ::testing::Test {
protected:
    void SetUp() override { sim_install(&pc); }
    void TearDown() override { sim_install(nullptr); }

    SimPc pc;
    FakeIo io;
    TermCaps caps = plain_caps();
};

}  // namespace

TEST_F(FrontEndTest, PollingProgramSleepsUntilEachTurnOfTheSecond) {
    FrontEnd fe(&pc, &io, caps, 50, 300);  // the wall is 300 ms into the second
    fe.attach();
    for (int second = 0; second < 5; ++second) {
        // What the clock of the idle hook does once a second.
        char digit[2] = {char('0' + second), 0};
        put_text(2, 47, digit, 0x1F);
        fe.key_wait(false);  // the picture changed: one more pass first
        fe.key_wait(false);
        EXPECT_EQ(pc.now_ms % 1000, 0u) << "second " << second;
    }
    EXPECT_EQ(io.waits, (std::vector<int>{700, 1000, 1000, 1000, 1000}));
    EXPECT_EQ(pc.now_ms, 5000u);
}

TEST_F(FrontEndTest, DelaysAheadOfTheWallAreWaitedOut) {
    FrontEnd fe(&pc, &io, caps, 50);
    fe.attach();
    fe.key_wait(false);  // first picture
    fe.key_wait(false);  // in step: sleeps to the turn of the second
    pc.advance_ms(100);  // the screen blanker's pause
    fe.key_wait(false);
    EXPECT_EQ(io.waits.back(), 100);
    EXPECT_EQ(pc.now_ms, 1100u);
}

TEST_F(FrontEndTest, KeysReachThePcAsTheyCome) {
    FrontEnd fe(&pc, &io, caps, 50);
    fe.attach();
    io.input_after(200, "\033[A\xC3\xB8q");
    fe.key_wait(false);
    fe.key_wait(false);
    EXPECT_EQ(queued_keys(), (std::vector<std::string>{key("Up"), key("\xC3\xB8"), key("q")}));
    EXPECT_EQ(pc.now_ms, 200u);  // the clock followed the wall, no further
}

TEST_F(FrontEndTest, LoneEscIsTheEscKeyAfterItsGraceTime) {
    FrontEnd fe(&pc, &io, caps, 50);
    fe.attach();
    io.input_after(10, "\033");
    fe.key_wait(true);
    EXPECT_EQ(io.waits, (std::vector<int>{-1, 50}));
    EXPECT_EQ(queued_keys(), (std::vector<std::string>{key("Esc")}));
}

TEST_F(FrontEndTest, TooSmallTerminalShowsAMessageAndDropsKeysUntilItGrows) {
    io.rows = 24;
    FrontEnd fe(&pc, &io, caps, 50);
    fe.attach();
    put_text(0, 0, "MENY", 0x1E);
    io.input_after(100, "a");
    io.resize_after(200, 25, 80);
    io.input_after(300, "b");
    fe.key_wait(true);
    // In lines that fit the width.
    EXPECT_NE(io.written.find("Vinduet er for lite (80 x 24). Menyen trenger minst 80 x 25 tegn: "
                              "gj\xC3\xB8r vinduet"),
              std::string::npos);
    EXPECT_NE(io.written.find("\033[2;1Hst\xC3\xB8rre."), std::string::npos);
    EXPECT_EQ(queued_keys(), (std::vector<std::string>{key("b")}));
    // After the message the whole picture was painted again.
    VtScreen vt(25, 80);
    vt.feed(io.written.substr(io.written.rfind("\033[H\033[J")));
    EXPECT_EQ(vt.at(0, 0).ch, uint32_t('M'));
    EXPECT_EQ(vt.at(0, 3).ch, uint32_t('Y'));
}

TEST_F(FrontEndTest, AfterACommandTheKeyPromptStandsBelowItsOutput) {
    io.rows = 30;
    FrontEnd fe(&pc, &io, caps, 50);
    fe.attach();
    // The normal screen, as the command left it.
    VtScreen vt(30, 80);
    vt.feed("output of the command\r\n");
    io.written.clear();
    put_text(24, 0, "  Trykk en tast", 0x4E);
    io.input_after(10, "x");
    fe.key_wait(false);
    vt.feed(io.written);
    EXPECT_FALSE(vt.alternate());
    EXPECT_EQ(vt.at(0, 0).ch, uint32_t('o'));
    EXPECT_EQ(vt.at(29, 2).ch, uint32_t('T'));
    EXPECT_FALSE(fe.on_alternate_screen());

    // The menu comes back: drawn above the last row, so on its own screen.
    put_text(0, 0, "MENY", 0x1E);
    io.written.clear();
    fe.key_wait(false);
    EXPECT_EQ(io.written.find(caps.smcup), 0u);
    EXPECT_TRUE(fe.on_alternate_screen());
    EXPECT_NE(io.restore.find(caps.rmcup), std::string::npos);

    // The next command, from the menu centred on the larger terminal: its
    // prompt too is laid over the output, nothing cleared.
    fe.hand_back();
    for (int row = 0; row < 25; ++row) put_text(row, 0, std::string(80, ' ').c_str(), 0x07);
    fe.take_back();
    put_text(24, 0, "  Trykk en tast", 0x4E);
    io.written.clear();
    fe.key_wait(false);
    EXPECT_FALSE(fe.on_alternate_screen());
    EXPECT_EQ(io.written.find(caps.clear), std::string::npos);
    EXPECT_NE(io.written.find("\033[30;1H"), std::string::npos);
}

TEST_F(FrontEndTest, HandingBackLeavesTheScreenAndWritesThePcText) {
    FrontEnd fe(&pc, &io, caps, 50);
    fe.attach();
    put_text(0, 0, "MENY", 0x1E);
    fe.key_wait(false);
    ASSERT_TRUE(fe.on_alternate_screen());
    // The program cleared its screen and wrote its closing message.
    for (int row = 0; row < 25; ++row) put_text(row, 0, std::string(80, ' ').c_str(), 0x07);
    put_text(0, 0, "Skriv VAKO", 0x07);
    put_text(1, 0, "starte menyen", 0x07);
    poke8(0x40, 0x50, 0);  // cursor at column 1, row 4
    poke8(0x40, 0x51, 3);
    io.written.clear();
    fe.hand_back();
    EXPECT_FALSE(io.raw);
    EXPECT_EQ(io.restore, "");
    size_t leave = io.written.find(caps.rmcup);
    size_t text = io.written.find("Skriv VAKO\r\nstarte menyen\r\n\r\n");
    EXPECT_NE(leave, std::string::npos);
    EXPECT_NE(text, std::string::npos);
    EXPECT_LT(leave, text);
    fe.take_back();
    EXPECT_TRUE(io.raw);
}

TEST_F(FrontEndTest, WithoutAnAlternateScreenTheScreenIsClearedBeforeHandingBack) {
    // The Linux console, vt100, vt220: the picture is on the one screen.
    for (bool alternate : {true, false}) {
        SCOPED_TRACE(alternate ? "alternate screen" : "none");
        TermCaps c = caps;
        if (!alternate) c.smcup = c.rmcup = "";
        FakeIo term;
        FrontEnd fe(&pc, &term, c, 50);
        fe.attach();
        put_text(0, 0, "MENY", 0x1E);
        fe.key_wait(false);
        EXPECT_EQ(term.restore.find(c.clear) != std::string::npos, !alternate)
            << "leaving by a signal";
        put_text(0, 0, "Skriv", 0x07);
        term.written.clear();
        fe.hand_back();
        size_t clear = term.written.find(c.clear), text = term.written.find("Skriv");
        EXPECT_NE(text, std::string::npos);
        if (alternate) EXPECT_EQ(clear, std::string::npos);
        else EXPECT_LT(clear, text);
    }
}

TEST_F(FrontEndTest, AfterACommandModesAreResetAndResizesKeepItsOutput) {
    caps.meta_esc_on = "\033[?1036s\033[?1036h";
    caps.meta_esc_off = "\033[?1036r";
    FrontEnd fe(&pc, &io, caps, 50);
    fe.attach();
    put_text(0, 0, "MENY", 0x1E);
    fe.key_wait(false);
    io.written.clear();
    fe.hand_back();
    EXPECT_NE(io.written.find(caps.meta_esc_off), std::string::npos);
    // The command switched to the line-drawing set, reverse video and the
    // keypad's application mode; the PC's screen is blank meanwhile.
    for (int row = 0; row < 25; ++row) put_text(row, 0, std::string(80, ' ').c_str(), 0x07);
    io.written.clear();
    fe.take_back();
    size_t reset = io.written.find("\017\033(B"), sgr0 = io.written.find(caps.sgr0),
           keypad_off = io.written.find(caps.rmkx), keypad_on = io.written.find(caps.smkx);
    EXPECT_NE(reset, std::string::npos);
    EXPECT_NE(sgr0, std::string::npos);
    EXPECT_LT(keypad_off, keypad_on);
    EXPECT_NE(io.written.find(caps.meta_esc_on), std::string::npos);
    EXPECT_NE(io.restore.find(caps.meta_esc_off), std::string::npos);

    // The key prompt over the output; then the window grows, and Ctrl+L: the
    // output stays (no alternate screen), the prompt is drawn at the new
    // bottom, the old one erased, and Ctrl+L never reaches the program.
    VtScreen vt(30, 80);
    vt.feed("output\r\n");
    put_text(24, 0, "  Trykk en tast", 0x4E);
    fe.key_wait(false);
    vt.feed(io.written);
    ASSERT_EQ(vt.at(24, 2).ch, uint32_t('T'));
    io.written.clear();
    io.resize_after(10, 30, 80);
    io.input_after(20, "\x0c");
    io.input_after(30, "x");
    fe.key_wait(true);
    EXPECT_EQ(io.written.find(caps.smcup), std::string::npos);
    EXPECT_EQ(queued_keys(), (std::vector<std::string>{key("x")}));
    vt.feed(io.written);
    EXPECT_EQ(vt.at(0, 0).ch, uint32_t('o'));
    EXPECT_EQ(vt.at(29, 2).ch, uint32_t('T'));
    EXPECT_EQ(vt.at(24, 2).ch, uint32_t(' '));
    EXPECT_FALSE(fe.on_alternate_screen());

    // On the menu, Ctrl+L paints everything afresh.
    put_text(0, 0, "MENY", 0x1E);
    fe.key_wait(false);
    ASSERT_TRUE(fe.on_alternate_screen());
    io.written.clear();
    io.input_after(10, "\x0c");
    io.input_after(20, "y");
    fe.key_wait(true);
    EXPECT_NE(io.written.find(caps.clear), std::string::npos);
    EXPECT_EQ(queued_keys(), (std::vector<std::string>{key("y")}));
}

TEST_F(FrontEndTest, AFailedCommandsStatusStandsBesideTheKeyPrompt) {
    FrontEnd fe(&pc, &io, caps, 50);
    fe.attach();
    CommBlock block{};
    hold_failed_output(&block, &fe, 127);
    EXPECT_EQ(block.wait_for_key, 1);
    // Not before the program draws its prompt.
    fe.key_wait(false);
    EXPECT_EQ(io.written.find("status"), std::string::npos);
    put_text(24, 0, "  Trykk en tast", 0x4E);
    for (int col = 15; col < 80; ++col) put_text(24, col, " ", 0x4E);
    fe.key_wait(false);
    VtScreen vt(25, 80);
    vt.feed(io.written);
    std::string row;
    for (int col = 0; col < 80; ++col) row += char(vt.at(24, col).ch);
    EXPECT_EQ(row.substr(80 - 1 - 31), "Kommandoen endte med status 127 ");
    // The menu drawn whole: the note is gone with the overlay.
    put_text(0, 0, "MENY", 0x1E);
    fe.key_wait(false);
    put_text(24, 0, "  Trykk en tast", 0x4E);
    io.written.clear();
    fe.key_wait(false);
    EXPECT_EQ(io.written.find("status"), std::string::npos);
}

// The mouse reports are on while the PC has the terminal, off in the restore
// bytes and whenever a command has it; clicks on the PC's screen reach its
// mouse driver, clicks elsewhere do not.
TEST(FrontEndMouse, ReportsOnlyWhileThePcHasTheTerminal) {
    struct Case {
        MouseDriver driver;
        const char* mouse_on;
        bool reports;
    };
    const Case cases[] = {
        {MouseDriver::host, "\033[?1000h\033[?1006h", true},
        {MouseDriver::none, "\033[?1000h\033[?1006h", false},  // --no-mouse
        {MouseDriver::host, "", false},                        // a terminal without
    };
    for (const Case& c : cases) {
        SimOptions options;
        options.mouse = c.driver;
        SimPc pc(options);
        sim_install(&pc);
        FakeIo io;
        TermCaps caps = plain_caps();
        caps.mouse_on = c.mouse_on;
        caps.mouse_off = *c.mouse_on ? "\033[?1006l\033[?1000l" : "";
        const std::string on = "\033[?1000h", off = "\033[?1000l";
        FrontEnd fe(&pc, &io, caps, 50);
        fe.attach();
        EXPECT_EQ(io.written.find(on) != std::string::npos, c.reports);
        EXPECT_EQ(io.restore.find(off) != std::string::npos, c.reports);
        io.written.clear();
        fe.hand_back();
        EXPECT_EQ(io.written.find(off) != std::string::npos, c.reports);
        EXPECT_EQ(io.restore.find(off), std::string::npos);
        io.written.clear();
        fe.take_back();
        EXPECT_EQ(io.written.find(on) != std::string::npos, c.reports);
        sim_install(nullptr);
    }
}

TEST(FrontEndMouse, ClicksOnThePcScreenReachItsDriver) {
    SimOptions options;
    options.mouse = MouseDriver::host;
    SimPc pc(options);
    sim_install(&pc);
    ASSERT_EQ(mouse_reset(), 2);
    FakeIo io;
    io.rows = 30;
    io.cols = 100;
    TermCaps caps = plain_caps();
    FrontEnd fe(&pc, &io, caps, 50);
    fe.attach();
    // Laid over a command's output, the screen shows only its last row.
    put_text(24, 0, "  Trykk en tast", 0x4E);
    io.input_after(10, "\033[<0;3;30M");
    io.input_after(20, "x");
    fe.key_wait(true);
    ASSERT_FALSE(fe.on_alternate_screen());
    MouseState at;
    EXPECT_EQ(mouse_presses(0, &at), 0) << "a click on the overlay";
    queued_keys();

    put_text(0, 0, "MENY", 0x1E);
    // The 80 x 25 screen stands centred, from column 11 and row 3: clicks
    // beside, below, left of and above it, then on it with each button.
    io.input_after(10,
                   "\033[<0;91;7M\033[<0;20;28M\033[<0;10;5M\033[<0;20;2M"
                   "\033[<2;11;3M\033[<0;90;27M");
    fe.key_wait(true);
    ASSERT_TRUE(fe.on_alternate_screen());
    EXPECT_EQ(mouse_presses(0, &at), 1);
    EXPECT_EQ(at.col, 79);
    EXPECT_EQ(at.row, 24);
    EXPECT_EQ(mouse_presses(1, &at), 1);
    EXPECT_EQ(at.col, 0);
    EXPECT_EQ(at.row, 0);
    EXPECT_TRUE(queued_keys().empty()) << "a click is no key";
    sim_install(nullptr);
}
