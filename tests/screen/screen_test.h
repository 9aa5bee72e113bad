// A fresh simulated PC for every test, and the screen seen as two grids:
// characters and attributes, compared separately so that a colour fault does
// not hide a text fault.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "pc/sim/sim.h"
#include "screen/video.h"

inline ScreenInfo info() {
    ScreenInfo i;
    get_scr_info(&i);
    return i;
}

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override { start(SimOptions()); }
    void TearDown() override { sim_install(nullptr); }

    // Starts again on a machine with other options.
    void start(const SimOptions& options) {
        sim_install(nullptr);
        pc = std::make_unique<SimPc>(options);
        sim_install(pc.get());
        screen_reset();
    }
    void start_mode(int mode, Adapter adapter = Adapter::vga, int rows = 25) {
        SimOptions options;
        options.mode = mode;
        options.adapter = adapter;
        options.rows = rows;
        start(options);
    }

    // Characters of a rectangle (1-based absolute), one line per row. Frame
    // characters read as ASCII: single line + - |, double line # = H;
    // a blank or NUL as '.', other bytes as '?' .
    std::string text(int x1, int y1, int x2, int y2) const {
        std::string out;
        for (int y = y1; y <= y2; y++) {
            for (int x = x1; x <= x2; x++) out += readable(pc->char_at(x, y));
            out += '\n';
        }
        return out;
    }
    // Attributes of a rectangle, two hex digits a cell, blank-separated.
    std::string attrs(int x1, int y1, int x2, int y2) const {
        static const char hex[] = "0123456789ABCDEF";
        std::string out;
        for (int y = y1; y <= y2; y++) {
            for (int x = x1; x <= x2; x++) {
                uint8_t a = pc->attr_at(x, y);
                if (x > x1) out += ' ';
                out += hex[a >> 4];
                out += hex[a & 15];
            }
            out += '\n';
        }
        return out;
    }

    // Every cell gets a character and attribute of its own, so that a moved or
    // lost cell shows.
    void fill_pattern() {
        for (int y = 1; y <= pc->rows(); y++)
            for (int x = 1; x <= pc->cols(); x++) {
                uint32_t at = pc->video_mode() == 7 ? 0xB0000 : 0xB8000;
                at += ((y - 1) * pc->cols() + (x - 1)) * 2;
                pc->mem[at] = (uint8_t)('a' + (x + y) % 26);
                pc->mem[at + 1] = (uint8_t)((x * 7 + y * 3) & 0x7F);
            }
    }

    std::unique_ptr<SimPc> pc;

private:
    static char readable(uint8_t c) {
        switch (c) {
        case 0xDA:
        case 0xBF:
        case 0xC0:
        case 0xD9: return '+';
        case 0xC4: return '-';
        case 0xB3: return '|';
        case 0xC9:
        case 0xBB:
        case 0xC8:
        case 0xBC: return '#';
        case 0xCD: return '=';
        case 0xBA: return 'H';
        case 0x00:
        case 0x20: return '.';
        default: return c >= 0x21 && c < 0x7F ? (char)c : '?';
        }
    }
};
