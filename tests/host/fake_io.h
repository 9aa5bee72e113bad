// A terminal for front-end tests: output collected, input and resizes
// scheduled on a clock of its own that moves only when the front-end waits.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "host/terminal/term_io.h"

class FakeIo : public TermIo {
public:
    struct Event {
        uint64_t at;        // on this clock
        std::string bytes;  // input; empty: a resize to rows x cols
        int rows = 0, cols = 0;
    };

    uint64_t clock = 500000;
    int rows = 25, cols = 80;
    bool raw = false;
    std::string written, restore;
    std::vector<int> waits;  // the timeouts asked for
    std::deque<Event> events;

    void input_after(uint64_t ms, const std::string& bytes) {
        events.push_back({clock + ms, bytes});
    }
    void resize_after(uint64_t ms, int r, int c) { events.push_back({clock + ms, "", r, c}); }

    void write(const std::string& bytes) override { written += bytes; }
    void size(int* r, int* c) override {
        *r = rows;
        *c = cols;
    }
    void set_raw(bool on) override { raw = on; }
    void set_restore(const std::string& bytes) override { restore = bytes; }
    uint64_t now_ms() override { return clock; }

    TermEvent wait(int timeout_ms, std::string* bytes) override {
        waits.push_back(timeout_ms);
        if (!events.empty() &&
            (timeout_ms < 0 || events.front().at <= clock + uint64_t(timeout_ms))) {
            Event e = events.front();
            events.pop_front();
            if (e.at > clock) clock = e.at;
            if (e.bytes.empty()) {
                rows = e.rows;
                cols = e.cols;
                return TermEvent::resized;
            }
            *bytes += e.bytes;
            return TermEvent::input;
        }
        if (timeout_ms < 0) {
            // Nothing would ever come: end the test instead of hanging.
            ADD_FAILURE() << "waited for ever";
            *bytes += "\r";
            return TermEvent::input;
        }
        clock += uint64_t(timeout_ms);
        return TermEvent::timeout;
    }
};
