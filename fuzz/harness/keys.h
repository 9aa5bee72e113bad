// Key sequences for whole program runs: an alphabet of steps that a fuzz byte
// or a random number picks from (single keys, typed texts, short macros that
// reach deep dialogs and submenus, timed waits), and the driver that plays
// them into the simulated PC's keyboard as the program asks for keys.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "pc/sim/sim.h"

// Keys typed one after another, virtual time with no key, or a mouse click.
struct KeyStep {
    std::vector<uint16_t> words;
    uint64_t wait_ms = 0;
    int click_x = 0, click_y = 0;  // a mouse click on this cell (1-based) when x > 0
    int click_button = 0;          // 0 left, 1 right
    std::string name;              // as the seed maker and the listings call it
};

// The steps of VAKOMAIN's and VAKOINST's alphabets; byte picks step byte % size.
const std::vector<KeyStep>& menu_alphabet();
const std::vector<KeyStep>& config_alphabet();
// The byte that picks the step of that name; aborts when there is none.
uint8_t alphabet_byte(const std::vector<KeyStep>& alphabet, const std::string& name);
// The steps bytes pick, by name, one a line (to read a fuzz input).
std::string describe_steps(const std::vector<KeyStep>& alphabet, const uint8_t* data, size_t size);

class KeyDriver {
public:
    // From now on pc's program gets its keys from here. before_key (may be
    // empty) runs whenever the program waits for a key and the next step is
    // about to be given: the program is idle, between two keys.
    void attach(SimPc& pc, std::function<void()> before_key);
    void add(const KeyStep& step);
    // Each byte one step of the alphabet.
    void add_bytes(const std::vector<KeyStep>& alphabet, const uint8_t* data, size_t size);
    // Asked for the next step whenever the steps added run out; false: no more.
    std::function<bool(KeyStep*)> source;
    bool done() const { return queue_.empty() && wait_left_ == 0 && !source; }
    long keys_given() const { return keys_given_; }

private:
    void on_wait(SimPc& pc, bool block);

    struct Item {
        uint16_t word;
        uint64_t wait_ms;
        int click_x = 0, click_y = 0, click_button = 0;
    };
    std::deque<Item> queue_;
    uint64_t wait_left_ = 0;
    long keys_given_ = 0;
    std::function<void()> before_key_;
};

// A key word by its script name ("F2", "Enter", "a"); aborts on an unknown name.
uint16_t key_word(const std::string& name);
// Code page 865 text as the key words typing it gives.
std::vector<uint16_t> typed(const std::string& cp865_text);
