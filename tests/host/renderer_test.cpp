// The renderer judged by its effect: the bytes it sends, fed into a small
// terminal, must show exactly the frame, for every kind of terminal; and it
// sends nothing for cells that did not change.
#include "host/terminal/renderer.h"

#include <gtest/gtest.h>

#include <random>

#include "host/terminal/palette.h"
#include "pc/sim/cp865.h"
#include "test_caps.h"
#include "vt_screen.h"

namespace {

// What a cell of attribute attr must look like on a terminal of these caps.
VtCell expected_look(uint8_t ch, uint8_t attr, const TermCaps& caps) {
    VtCell c;
    c.ch = cp865_to_unicode(ch);
    int fg = attr & 15, bg = (attr >> 4) & 7;
    c.blink = attr & 0x80;
    if (caps.colours == ColourDepth::direct) {
        Rgb f = pc_rgb(fg), b = pc_rgb(bg);
        c.fg = 0x1000000u | f.r << 16 | f.g << 8 | f.b;
        c.bg = 0x1000000u | b.r << 16 | b.g << 8 | b.b;
    } else if (caps.colours == ColourDepth::none) {
        // The terminal's own colours; the monochrome display's looks.
        c.bold = fg & 8;
        c.reverse = bg == 7 && (fg & 7) == 0;
        c.underline = bg == 0 && (fg & 7) == 1;
    } else if (caps.colours == ColourDepth::eight) {
        c.fg = pc_to_ansi(fg & 7);
        c.bg = pc_to_ansi(bg);
        c.bold = fg & 8;
    } else {
        c.fg = pc_to_ansi(fg);
        c.bg = pc_to_ansi(bg);
    }
    return c;
}

void expect_shows(const VtScreen& vt, const Frame& f, const TermCaps& caps, int origin_row = 0) {
    ASSERT_EQ(vt.unknown(), "");
    for (int row = 0; row < f.rows; ++row) {
        for (int col = 0; col < f.cols; ++col) {
            uint16_t cell = f.at(row, col);
            VtCell want = expected_look(cell_char(cell), cell_attr(cell), caps);
            const VtCell& got = vt.at(origin_row + row, col);
            // A blank shows only its background, reverse video and underline.
            bool ink = want.ch != ' ' || want.reverse;
            ASSERT_TRUE(got.ch == want.ch && got.bg == want.bg && got.reverse == want.reverse &&
                        got.underline == want.underline &&
                        (!ink || (got.fg == want.fg && got.bold == want.bold &&
                                  (want.ch == ' ' || got.blink == want.blink))))
                << "cell row " << row << " col " << col << ": U+" << std::hex << got.ch << " fg "
                << got.fg << " bg " << got.bg << " reverse " << got.reverse << " underline "
                << got.underline << ", wanted U+" << want.ch << " fg " << want.fg << " bg "
                << want.bg << " reverse " << want.reverse << " underline " << want.underline;
        }
    }
    if (f.cursor_visible) {
        EXPECT_TRUE(vt.cursor_visible());
        EXPECT_EQ(vt.cursor_row(), origin_row + f.cursor_row);
        EXPECT_EQ(vt.cursor_col(), f.cursor_col);
    } else {
        EXPECT_FALSE(vt.cursor_visible());
    }
}

// A screen laid out like the menu: a double frame, a two-column body, a bar.
Frame menu_like_frame(int highlighted) {
    Frame f = blank_frame(25, 80, 0x1F);
    for (int col = 0; col < 80; ++col) {
        f.cells[col] = make_cell(0xCD, 0x1E);
        f.cells[24 * 80 + col] = make_cell(0xCD, 0x1E);
    }
    const char* texts[7] = {"Tekstbehandling", "Regneark", "", "Spill", "", "Post", ""};
    for (int i = 0; i < 7; ++i) {
        int row = 7 + 2 * i;
        uint8_t attr = i == highlighted ? 0x70 : 0x1F;
        f.cells[row * 80 + 2] = make_cell(uint8_t('A' + i), 0x1F);
        for (int k = 0; k < 30; ++k) {
            char c = k < int(strlen(texts[i])) ? texts[i][k] : ' ';
            f.cells[row * 80 + 7 + k] = make_cell(uint8_t(c), attr);
        }
    }
    return f;
}

struct CapsCase {
    const char* name;
    TermCaps caps;
};

std::vector<CapsCase> caps_cases() {
    return {
        {"plain 16 colours", plain_caps()},
        {"capable 16 colours", capable_caps()},
        {"capable direct colour", capable_caps(ColourDepth::direct)},
        {"plain 8 colours", plain_caps(ColourDepth::eight)},
        // NO_COLOR on xterm: erasing cannot give reverse video or underline.
        {"capable without colour", capable_caps(ColourDepth::none)},
    };
}

}  // namespace

TEST(Renderer, RandomFramesShowExactlyOnEveryKindOfTerminal) {
    for (const CapsCase& cc : caps_cases()) {
        SCOPED_TRACE(cc.name);
        Renderer r(cc.caps);
        VtScreen vt(25, 80);
        std::mt19937 rng(42);
        Frame f = menu_like_frame(0);
        for (int step = 0; step < 60; ++step) {
            // A few scattered cells, and now and then a run (blanks or a line).
            int changes = int(rng() % 40);
            for (int i = 0; i < changes; ++i) {
                uint8_t ch = uint8_t(rng() % 4 == 0 ? ' ' : rng() % 256);
                f.cells[rng() % f.cells.size()] = make_cell(ch, uint8_t(rng() % 256));
            }
            if (step % 5 == 0) {
                int row = int(rng() % 25), start = int(rng() % 60), len = int(rng() % 20 + 1);
                uint16_t cell = make_cell(step % 10 ? ' ' : 0xC4, uint8_t(rng() % 256));
                for (int k = 0; k < len; ++k) f.cells[row * 80 + start + k] = cell;
            }
            f.cursor_visible = step % 3 == 0;
            f.cursor_row = int(rng() % 25);
            f.cursor_col = int(rng() % 80);
            std::string out;
            r.render(f, &out);
            vt.feed(out);
            expect_shows(vt, f, cc.caps);
            if (HasFatalFailure()) return;
        }
    }
}

TEST(Renderer, SendsNothingForAnUnchangedFrameAndLittleForABarMove) {
    for (const CapsCase& cc : caps_cases()) {
        SCOPED_TRACE(cc.name);
        Renderer r(cc.caps);
        VtScreen vt(25, 80);
        std::string out;
        r.render(menu_like_frame(0), &out);
        vt.feed(out);
        out.clear();
        r.render(menu_like_frame(0), &out);
        EXPECT_EQ(out, "");
        r.render(menu_like_frame(1), &out);
        vt.feed(out);
        expect_shows(vt, menu_like_frame(1), cc.caps);
        // 60 cells change colour; where the terminal can erase in colour the
        // blanks of the bar cost a few bytes instead of one each.
        if (cc.caps.bce && cc.caps.colours != ColourDepth::direct)
            EXPECT_LE(out.size(), 70u) << out;
        EXPECT_LE(out.size(), 140u);
    }
}

TEST(Renderer, FullRepaintAfterForgetOrASizeChange) {
    TermCaps caps = capable_caps();
    Renderer r(caps);
    VtScreen vt(25, 80);
    std::string out;
    r.render(menu_like_frame(0), &out);
    vt.feed(out);
    // Something else scribbled on the terminal.
    vt.feed("\033[5;5Hxyz\033[44m\033[10;1H          ");
    r.forget();
    out.clear();
    r.render(menu_like_frame(0), &out);
    vt.feed(out);
    expect_shows(vt, menu_like_frame(0), caps);

    Frame small = blank_frame(25, 40, 0x07);
    small.cells[0] = make_cell('X', 0x4E);
    out.clear();
    r.render(small, &out);
    EXPECT_NE(out.find(caps.clear), std::string::npos);
}

TEST(Renderer, AssumedBaseAtAnOriginSendsOnlyTheDifference) {
    TermCaps caps = plain_caps();
    Renderer r(caps);
    Frame base = blank_frame(25, 80, 0x07);
    r.assume(base);
    r.set_origin(5, 0);  // a 30-row terminal, the frame at the bottom
    Frame f = base;
    const char* prompt = "  Trykk en tast";
    for (int i = 0; prompt[i]; ++i) f.cells[24 * 80 + i] = make_cell(uint8_t(prompt[i]), 0x4E);
    std::string out;
    r.render(f, &out);
    VtScreen vt(30, 80);
    vt.feed(out);
    EXPECT_EQ(vt.unknown(), "");
    EXPECT_EQ(vt.at(29, 2).ch, uint32_t('T'));
    EXPECT_EQ(vt.at(29, 2).bg, uint32_t(pc_to_ansi(4)));
    EXPECT_EQ(out.find(caps.clear), std::string::npos);
    EXPECT_LT(out.size(), 40u);
}

TEST(Renderer, CursorStateIsSentOnlyWhenItChanges) {
    TermCaps caps = plain_caps();
    Renderer r(caps);
    VtScreen vt(25, 80);
    Frame f = blank_frame(25, 80, 0x07);
    f.cursor_visible = true;
    f.cursor_row = 3;
    f.cursor_col = 7;
    f.cursor_shape = CursorShape::underline;
    std::string out;
    r.render(f, &out);
    vt.feed(out);
    EXPECT_TRUE(vt.cursor_visible());
    EXPECT_EQ(vt.cursor_style(), 3);  // blinking underline, as on the PC
    out.clear();
    r.render(f, &out);
    EXPECT_EQ(out, "");
    f.cursor_shape = CursorShape::block;
    r.render(f, &out);
    vt.feed(out);
    EXPECT_EQ(vt.cursor_style(), 1);
    out.clear();
    f.cursor_visible = false;
    r.render(f, &out);
    EXPECT_EQ(out, caps.civis);
}

TEST(Renderer, RepeatsOnlyPlainAsciiCharacters) {
    // Some terminals (tmux) repeat nothing but ASCII: a frame line sent with
    // rep shows only its first cell there.
    struct Case {
        uint8_t ch;
        bool repeated;
    };
    const Case cases[] = {{0xCD, false}, {0xC4, false}, {'-', true}, {0x86, false}};
    for (const Case& c : cases) {
        TermCaps caps = capable_caps();
        Renderer r(caps);
        Frame f = blank_frame(25, 80, 0x07);
        for (int col = 0; col < 80; ++col) f.cells[col] = make_cell(c.ch, 0x1F);
        std::string out;
        r.render(f, &out);
        EXPECT_EQ(out.find("b\033") != std::string::npos || out.find("79b") != std::string::npos,
                  c.repeated)
            << "code " << int(c.ch);
    }
}

TEST(Renderer, LineDrawingSetOnlyAroundItsCells) {
    TermCaps caps = plain_caps();
    caps.charset = Charset::ascii;
    caps.smacs = "\016";
    caps.rmacs = "\017";
    caps.acsc = "jjkkllmmnnqqtuuuvvwwxx";
    Renderer r(caps);
    Frame f = blank_frame(25, 80, 0x07);
    const uint8_t row[] = {0xC9, 0xCD, 0xCD, 'A', 0x86, 0xBB};
    for (int col = 0; col < 6; ++col) f.cells[col] = make_cell(row[col], 0x07);
    std::string out;
    r.render(f, &out);
    // The set on for the frame, off for the letters (a-ring without its ring).
    EXPECT_NE(out.find("\016lqq\017Aa\016k"), std::string::npos);
    EXPECT_EQ(out.find_first_of("\x80\xFF"), std::string::npos) << "no byte above ASCII";
}
