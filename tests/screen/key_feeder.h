// Keys by name, fed to the program one at a time whenever it waits for one, so
// that a test can look at the screen before each key. When the keys are used
// up the run stops (sim_run returns 124) instead of waiting for ever.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "pc/sim/sim.h"

// BIOS key words: scan code high, character low. A name that is a single
// character types it; "#155" types character 155; "Space" a blank.
inline uint16_t key_word(const std::string& name) {
    static const struct {
        const char* name;
        uint16_t word;
    } named[] = {
        {"Enter", 0x1C0D},     {"Esc", 0x011B},   {"Tab", 0x0F09},    {"ShiftTab", 0x0F00},
        {"Backspace", 0x0E08}, {"Space", 0x3920}, {"Up", 0x4800},     {"Down", 0x5000},
        {"Left", 0x4B00},      {"Right", 0x4D00}, {"Home", 0x4700},   {"End", 0x4F00},
        {"PgUp", 0x4900},      {"PgDn", 0x5100},  {"Ins", 0x5200},    {"Del", 0x5300},
        {"F1", 0x3B00},        {"F3", 0x3D00},    {"F5", 0x3F00},     {"F10", 0x4400},
        {"F11", 0x8500},       {"AltX", 0x2D00},  {"Ctrl-A", 0x1E01}, {"Break", 0x0000},
    };
    for (const auto& k : named)
        if (name == k.name) return k.word;
    if (name.size() == 1) return (uint8_t)name[0];
    if (name.size() > 1 && name[0] == '#') return (uint16_t)std::atoi(name.c_str() + 1);
    ADD_FAILURE() << "unknown key name " << name;
    return 0;
}

class KeyFeeder {
public:
    // keys: names separated by blanks.
    KeyFeeder(SimPc* pc, const std::string& keys) : pc_(pc) {
        std::istringstream in(keys);
        std::string name;
        while (in >> name) words_.push_back(key_word(name));
        pc_->on_key_wait = [this](bool) {
            if (before_key) before_key(fed_);
            if (polls_++ < empty_polls) return;
            polls_ = 0;
            if (fed_ < words_.size()) pc_->push_key(words_[fed_++]);
            else sim_stop_run(124);
        };
    }
    ~KeyFeeder() { pc_->on_key_wait = nullptr; }
    size_t fed() const { return fed_; }

    // Called each time the program waits and no key is queued, with the
    // number of keys fed so far.
    std::function<void(size_t)> before_key;
    // Polls that find no key before each key comes.
    int empty_polls = 0;

private:
    SimPc* pc_;
    std::vector<uint16_t> words_;
    size_t fed_ = 0;
    int polls_ = 0;
};
