// fuzz_terminal_input: the bytes a terminal sends to vako, in reads with time
// between them, through the key decoder as the front-end feeds it (the time
// since the last read with each, and an empty read where its poll timed out).
// Every event is checked: a key is a key word the PC's keyboard can give, a
// click is the left or right button on a cell, a pasted character is a
// printable code page 865 byte; a paste yields only pasted characters, and
// the tail of a sequence that came after its Esc delay ran out yields nothing.
//
// Input: steps as fuzz/harness/terminal_steps.h describes them.
#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "fuzz/harness/checks.h"
#include "fuzz/harness/terminal_steps.h"
#include "host/terminal/key_decoder.h"
#include "pc/sim/key_names.h"

namespace {

const char kPasteStart[] = "\033[200~";
const char kPasteEnd[] = "\033[201~";
// Reports stop counting at five digits: no terminal is that large.
const int kLargestCell = 99999;

// What the bytes were while the events came.
enum class Phase { any, paste, late_tail };

const std::set<uint16_t>& valid_keys() {
    static const std::set<uint16_t> keys = [] {
        std::set<uint16_t> s;
        for (const KeySequence& k : term_fuzz_keys()) s.insert(k.word);
        for (int c = 1; c <= 0xFF; ++c) s.insert(sim_key_for_char(uint8_t(c)));
        // Esc and a character: Alt and its key.
        for (int c = 0x20; c <= 0xFF; ++c)
            if (uint16_t alt = alt_key_for_char(uint8_t(c))) s.insert(alt);
        return s;
    }();
    return keys;
}

// Bytes as a C string literal would show them.
std::string printable(const std::string& bytes) {
    std::string out;
    for (char c : bytes) {
        uint8_t b = uint8_t(c);
        char hex[8];
        snprintf(hex, sizeof hex, "\\x%02X", b);
        out += b >= 0x20 && b < 0x7F ? std::string(1, c) : std::string(hex);
    }
    return out;
}

std::string describe(const InputEvent& e) {
    const char* kinds[] = {"key", "pasted", "click"};
    return std::string(kinds[int(e.kind)]) + " " + sim_key_name(e.word) + " at " +
           std::to_string(e.col) + "," + std::to_string(e.row);
}

std::string check_event(const InputEvent& e, Phase phase) {
    if (phase == Phase::paste && e.kind != InputKind::pasted) return "a paste gave " + describe(e);
    if (phase == Phase::late_tail) return "the tail gave " + describe(e);
    switch (e.kind) {
    case InputKind::key:
        if (!valid_keys().count(e.word)) return "no such key: " + describe(e);
        break;
    case InputKind::pasted:
        if (e.word < 0x20 || e.word == 0x7F || e.word > 0xFF)
            return "pasted a control character: " + describe(e);
        break;
    case InputKind::click:
        if (e.word > 1 || e.col < 1 || e.row < 1 || e.col > kLargestCell || e.row > kLargestCell)
            return "a click out of range: " + describe(e);
        break;
    }
    return "";
}

struct Run {
    KeyDecoder decoder{term_fuzz_keys(), kTermEscDelayMs};
    // The last bytes typed outside a paste: typed bytes never make a paste's
    // start mark of their own, so the harness knows where every paste is.
    std::string typed_tail;
    std::string doing;  // said in front of what broke

    std::vector<InputEvent> feed(const std::string& bytes, int elapsed_ms, Phase phase) {
        std::vector<InputEvent> events;
        decoder.feed(bytes, elapsed_ms, &events);
        for (const InputEvent& e : events) {
            std::string broken = check_event(e, phase);
            if (!broken.empty()) require(doing + broken);
        }
        int left = decoder.wait_left_ms();
        if (left < -1 || left > kTermEscDelayMs)
            require("wait_left_ms() is " + std::to_string(left));
        return events;
    }

    // Time passing before bytes come, as the front-end sees it: woken by its
    // poll timeout when the Esc delay runs out first.
    int pass(int delay_ms, bool woken, Phase phase) {
        int left = decoder.wait_left_ms();
        if (woken && left >= 0 && left < delay_ms) {
            feed("", left, phase);
            delay_ms -= left;
        }
        return delay_ms;
    }

    // Until nothing is held back: the front-end's poll times out.
    void settle() {
        int left = decoder.wait_left_ms();
        if (left >= 0) feed("", left, Phase::any);
    }

    void typed(const std::string& bytes, int delay_ms, bool woken) {
        std::string sent = bytes;
        for (char& c : sent) {
            typed_tail += c;
            if (typed_tail.size() > 6) typed_tail.erase(0, typed_tail.size() - 6);
            if (typed_tail == kPasteStart) c = typed_tail.back() = '}';
        }
        feed(sent, pass(delay_ms, woken, Phase::any), Phase::any);
    }

    // The marks and the text between them, in reads of read_size bytes. The
    // start mark comes quickly (a terminal sends it in one piece; one split by
    // more than the Esc delay is Esc and letters), the rest at any pace.
    void paste(const std::string& text, size_t read_size, int delay_ms) {
        settle();
        std::string body;
        for (char c : text) {
            body += c;
            if (body.size() >= 6 && body.compare(body.size() - 6, 6, kPasteEnd) == 0)
                body.back() = '}';
        }
        std::string all = kPasteStart + body + kPasteEnd;
        for (size_t at = 0; at < all.size(); at += read_size) {
            int elapsed = at == 0 ? delay_ms : at < 6 ? 1 : delay_ms;
            feed(all.substr(at, read_size), elapsed, Phase::paste);
        }
        typed_tail.clear();
    }

    // A sequence whose tail comes after the Esc delay ran out, in one read or
    // in two with the delay run out again between: the head gives at most the
    // Esc key, the tail nothing. (A lone [ or O late after a lone Esc, and
    // nothing more in time, is typed: the user may have typed it.)
    void late(const std::string& sequence, size_t head_length, size_t tail_split, int delay_ms) {
        settle();
        doing = "late \"" + printable(sequence) + "\" split after " + std::to_string(head_length) +
                ": ";
        std::vector<InputEvent> events = feed(sequence.substr(0, head_length), 0, Phase::any);
        std::vector<InputEvent> more = feed("", kTermEscDelayMs, Phase::any);
        events.insert(events.end(), more.begin(), more.end());
        uint16_t esc = 0;
        sim_key_by_name("Esc", &esc);
        for (const InputEvent& e : events)
            if (e.kind != InputKind::key || e.word != esc)
                require(doing + "the head gave " + describe(e));
        if (events.size() > 1) require(doing + "the head gave more than one Esc");
        std::string tail = sequence.substr(head_length);
        if (tail_split > 0 && tail_split < tail.size() && head_length + tail_split > 2) {
            feed(tail.substr(0, tail_split), delay_ms, Phase::late_tail);
            feed("", kTermEscDelayMs, Phase::late_tail);
            tail.erase(0, tail_split);
        }
        feed(tail, delay_ms, Phase::late_tail);
        typed_tail.clear();
        doing.clear();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<std::string> late_sequences = term_late_sequences();
    Run run;
    size_t at = 0;
    auto next = [&]() -> uint8_t { return at < size ? data[at++] : 0; };
    while (at < size) {
        uint8_t header = next();
        int delay = kTermDelaysMs[(header >> 2) & 7];
        bool woken = header & 0x20;
        switch (header & 3) {
        case term_paste: {
            size_t length = next();
            size_t read_size = (next() & 15) + 1;
            std::string text(reinterpret_cast<const char*>(data + at), std::min(length, size - at));
            at += text.size();
            run.paste(text, read_size, delay);
            break;
        }
        case term_late_key: {
            const std::string& s = late_sequences[next() % late_sequences.size()];
            size_t head_length = 1 + next() % (s.size() - 1);
            run.late(s, head_length, next() % (s.size() - head_length), delay);
            break;
        }
        default: {
            size_t length = next();
            std::string bytes(reinterpret_cast<const char*>(data + at),
                              std::min(length, size - at));
            at += bytes.size();
            run.typed(bytes, delay, woken);
            break;
        }
        }
    }
    run.settle();
    return 0;
}
