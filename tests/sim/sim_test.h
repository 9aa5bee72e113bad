// A fresh simulated PC per test, installed for the pc/ calls.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "pc/sim/sim.h"

class SimTest : public ::testing::Test {
protected:
    void boot(const SimOptions& options = SimOptions()) {
        pc.reset(new SimPc(options));
        sim_install(pc.get());
    }
    void SetUp() override { boot(); }
    void TearDown() override {
        sim_install(nullptr);
        pc.reset();
    }
    // Writes the character of each row (A, B, C, ...) into every cell, attribute 07h.
    void fill_rows() {
        for (int y = 0; y < pc->rows(); y++)
            for (int x = 0; x < pc->cols(); x++)
                poke16(video_seg(), (uint16_t)((y * pc->cols() + x) * 2),
                       (uint16_t)(0x0700 | ('A' + y)));
    }
    uint16_t video_seg() const { return pc->video_mode() == 7 ? 0xB000 : 0xB800; }
    // The characters of row y (1-based) from column x1 to x2.
    std::string row_text(int y, int x1, int x2) const {
        std::string out;
        for (int x = x1; x <= x2; x++) out += (char)pc->char_at(x, y);
        return out;
    }

    std::unique_ptr<SimPc> pc;
};
