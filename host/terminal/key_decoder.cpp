#include "host/terminal/key_decoder.h"

#include <cstdlib>

#include "pc/sim/cp865.h"
#include "pc/sim/key_names.h"

namespace {

const char kEsc = '\033';
const char kPasteStart[] = "\033[200~";
const char kPasteEnd[] = "\033[201~";
const size_t kPasteMarkLength = 6;
// The older mouse report: these three bytes, then the button code, column and
// row, each as one byte 32 above its value.
const char kX10MouseStart[] = "\033[M";
const size_t kX10MouseLength = 6;
const char kSgrMouseStart[] = "\033[<";
// Larger numbers in a report stop counting here: no cell lies that far out.
const int kLargestCell = 10000;
// Long enough for the pieces of a key to cross a slow link together.
const int kDefaultEscDelayMs = 200;
const int kLongestEscDelayMs = 10000;

bool starts_with(const std::string& s, const std::string& prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

// Length of the UTF-8 character a lead byte starts; 0 for a byte that cannot
// start one.
size_t utf8_length(uint8_t lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Length of a complete control sequence "Esc [ params final" or "Esc O x" at
// the start of s; 0 while it is still incomplete; -1 when s holds none.
int control_sequence_length(const std::string& s) {
    if (s.size() < 2 || (s[1] != '[' && s[1] != 'O')) return -1;
    if (s[1] == 'O') return s.size() >= 3 ? 3 : 0;
    for (size_t i = 2; i < s.size(); ++i) {
        unsigned char c = s[i];
        if (c >= 0x40 && c <= 0x7E) return int(i + 1);
        if (c < 0x20 || c > 0x3F) return -1;  // not a parameter byte: no sequence
    }
    return 0;
}

// The button a mouse report's button code presses: 0 left, 1 right; -1 for
// anything else. The low two bits name the button (1 is the middle one, 3 a
// release in the older form), 32 marks motion and 64 and 128 the wheel and
// the extra buttons; 4, 8 and 16 (Shift, Alt, Ctrl held) change nothing.
int pressed_button(int code) {
    if (code < 0 || (code & (32 | 64 | 128))) return -1;
    if ((code & 3) == 0) return 0;
    if ((code & 3) == 2) return 1;
    return -1;
}

// A click from the complete control sequence seq when it is a mouse report
// "Esc [ < b ; x ; y M" of a left or right press; false for anything else
// (a release ends in m).
bool sgr_click(const std::string& seq, InputEvent* click) {
    if (!starts_with(seq, kSgrMouseStart) || seq.back() != 'M') return false;
    int v[3] = {0, 0, 0};
    size_t i = sizeof kSgrMouseStart - 1;
    for (int k = 0; k < 3; ++k) {
        size_t start = i;
        while (i < seq.size() && seq[i] >= '0' && seq[i] <= '9') {
            if (v[k] < kLargestCell) v[k] = v[k] * 10 + (seq[i] - '0');
            ++i;
        }
        if (i == start) return false;
        char after = k < 2 ? ';' : 'M';
        if (i >= seq.size() || seq[i] != after) return false;
        ++i;
    }
    int button = pressed_button(v[0]);
    if (button < 0 || i != seq.size() || v[1] < 1 || v[2] < 1) return false;
    *click = {InputKind::click, uint16_t(button), v[1], v[2]};
    return true;
}

// The same for the older report at the front of s (kX10MouseLength bytes).
bool x10_click(const std::string& s, InputEvent* click) {
    int button = pressed_button(int(uint8_t(s[3])) - 32);
    int col = int(uint8_t(s[4])) - 32, row = int(uint8_t(s[5])) - 32;
    if (button < 0 || col < 1 || row < 1) return false;
    *click = {InputKind::click, uint16_t(button), col, row};
    return true;
}

// Whether bytes can go on from the given start of a sequence.
bool continues(const std::string& given, const std::string& bytes) {
    unsigned char c = bytes[0];
    // After its M come values with 32 added: bytes from 20h up.
    if (starts_with(given, kX10MouseStart)) return c >= 0x20;
    if (given.size() == 1) return c == '[' || c == 'O';
    if (given[1] == 'O') return c >= 0x40 && c <= 0x7E;
    return c >= 0x20 && c <= 0x7E;
}

// The UTF-8 character at the front of s as a code page 865 code: *length is
// its length (0: incomplete), the code -1 when the bytes are no character the
// code page has.
int take_utf8(const std::string& s, size_t* length) {
    size_t len = utf8_length(uint8_t(s[0]));
    if (len == 0) {
        *length = 1;
        return -1;
    }
    if (s.size() < len) {
        *length = 0;
        return -1;
    }
    size_t pos = 0;
    uint32_t cp = 0;
    std::string one = s.substr(0, len);
    if (!utf8_next(one, &pos, &cp) || pos != len) {
        *length = 1;
        return -1;
    }
    *length = len;
    return cp865_from_unicode(cp);
}

// The character at the front of s (a byte of 80h or more) in the locale's
// encoding: UTF-8, or one byte of Latin-1, whose letters from A0h on are the
// Unicode ones (the C1 bytes below are no characters).
int take_char(const std::string& s, Charset charset, size_t* length) {
    if (charset != Charset::latin1) return take_utf8(s, length);
    *length = 1;
    uint8_t c = uint8_t(s[0]);
    return c >= 0xA0 ? cp865_from_unicode(c) : -1;
}

}  // namespace

uint16_t alt_key_for_char(uint8_t ch) {
    uint8_t scan = uint8_t(sim_key_for_char(ch) >> 8);
    if (ch < 0x20 || scan == 0) return 0;
    // The top row's digits, - and = have Alt scan codes of their own.
    if (scan >= 0x02 && scan <= 0x0D) return uint16_t((scan - 0x02 + 0x78) << 8);
    if (ch == ' ') return 0x3920;
    return uint16_t(scan << 8);
}

int esc_delay_from_env() {
    const char* text = getenv("ESCDELAY");
    if (!text || !*text) return kDefaultEscDelayMs;
    char* end = nullptr;
    long ms = strtol(text, &end, 10);
    if (*end || ms < 0) return kDefaultEscDelayMs;
    return ms > kLongestEscDelayMs ? kLongestEscDelayMs : int(ms);
}

KeyDecoder::KeyDecoder(std::vector<KeySequence> sequences, int esc_timeout_ms, Charset charset)
    : sequences_(std::move(sequences)), timeout_ms_(esc_timeout_ms), charset_(charset) {}

int KeyDecoder::wait_left_ms() const {
    // A paste's end always comes: nothing to decide by time.
    if (pending_.empty() || in_paste_) return -1;
    return pending_age_ms_ >= timeout_ms_ ? 0 : timeout_ms_ - pending_age_ms_;
}

void KeyDecoder::feed(const std::string& bytes, int elapsed_ms, std::vector<InputEvent>* events) {
    if (!pending_.empty()) {
        pending_age_ms_ += elapsed_ms;
        // Nothing came in time to complete what was held back (a paste's
        // end mark is waited for however long it takes).
        if (pending_age_ms_ >= timeout_ms_ && !in_paste_) decode(true, events);
    }
    if (bytes.empty()) return;
    if (!given_.empty() && pending_.empty() && !in_paste_ && continues(given_, bytes)) {
        pending_ = given_;
        ghost_ = given_.size();
    }
    given_.clear();
    pending_ += bytes;
    pending_age_ms_ = 0;
    decode(false, events);
}

// A key of length bytes at the front of pending_; one that only completes a
// sequence whose Esc was already given is dropped.
void KeyDecoder::give_key(uint16_t word, size_t length, std::vector<InputEvent>* events) {
    if (ghost_ == 0) events->push_back({InputKind::key, word});
    pending_.erase(0, length);
    ghost_ = 0;
}

// Characters of a paste up to its end mark; false when the rest must wait.
bool KeyDecoder::decode_paste(bool final, std::vector<InputEvent>* events) {
    while (!pending_.empty()) {
        if (starts_with(pending_, kPasteEnd)) {
            pending_.erase(0, kPasteMarkLength);
            in_paste_ = false;
            return true;
        }
        // Part of the end mark, or of a character, may still be on its way.
        if (!final && pending_.size() < kPasteMarkLength && starts_with(kPasteEnd, pending_))
            return false;
        size_t len = 1;
        int code = -1;
        uint8_t c = uint8_t(pending_[0]);
        if (c >= 0x80) {
            code = take_char(pending_, charset_, &len);
            if (len == 0) {
                if (!final) return false;
                len = 1;
            }
        } else {
            code = c;
        }
        // Line ends, tabs and other control characters of a paste are dropped:
        // a paste only ever types characters.
        if (code >= 0x20 && code != 0x7F) events->push_back({InputKind::pasted, uint16_t(code)});
        pending_.erase(0, len);
    }
    return false;
}

// final: no more bytes are coming for what is held back, so decide it now.
void KeyDecoder::decode(bool final, std::vector<InputEvent>* events) {
    while (!pending_.empty()) {
        if (in_paste_) {
            if (!decode_paste(final, events)) return;
            continue;
        }
        if (ghost_ == 0 && starts_with(pending_, kPasteStart)) {
            pending_.erase(0, kPasteMarkLength);
            in_paste_ = true;
            continue;
        }
        // The longest known sequence at the front, unless more bytes could
        // still make a longer one.
        const KeySequence* match = nullptr;
        bool longer_possible = false;
        for (const KeySequence& k : sequences_) {
            if (k.bytes.size() <= pending_.size()) {
                if (starts_with(pending_, k.bytes) &&
                    (!match || k.bytes.size() > match->bytes.size()))
                    match = &k;
            } else if (starts_with(k.bytes, pending_)) {
                longer_possible = true;
            }
        }
        if (longer_possible && !final) return;
        if (match && match->bytes.size() > ghost_) {
            give_key(match->word, match->bytes.size(), events);
            continue;
        }
        uint8_t c = uint8_t(pending_[0]);
        if (c == uint8_t(kEsc)) {
            if (starts_with(pending_, kX10MouseStart)) {
                // Its three bytes after the M are any bytes: never typed text.
                if (pending_.size() < kX10MouseLength) {
                    if (!final) return;
                    // The rest is late: dropped should it still come.
                    given_ = pending_;
                    pending_.clear();
                    ghost_ = 0;
                    return;
                }
                InputEvent click;
                if (ghost_ == 0 && x10_click(pending_, &click)) events->push_back(click);
                pending_.erase(0, kX10MouseLength);
                ghost_ = 0;
                continue;
            }
            int n = control_sequence_length(pending_);
            // The head of a known key is incomplete even where it reads as a
            // whole sequence (Esc [ [ of the console's F1 to F5): its rest is
            // late, not typed letters.
            if (longer_possible) n = 0;
            if (n == 0 && !final) return;
            if (n > int(ghost_)) {
                // A mouse press is an event; any other sequence is a key we
                // have no use for. One whose Esc was given already is dropped.
                InputEvent click;
                if (ghost_ == 0 && sgr_click(pending_.substr(0, size_t(n)), &click))
                    events->push_back(click);
                pending_.erase(0, size_t(n));
                ghost_ = 0;
                continue;
            }
            if (ghost_ > 0 && n == 0 && pending_.size() > 2) {
                // More of the rest came, and then its end was late again. (A
                // lone [ or O after the Esc key may have been typed.)
                given_ = pending_;
                pending_.clear();
                ghost_ = 0;
                return;
            }
            if (ghost_ > 0) {
                // What came next was no rest of that sequence after all.
                pending_.erase(0, ghost_);
                ghost_ = 0;
                continue;
            }
            if (n < 0 && pending_.size() >= 2 && uint8_t(pending_[1]) >= 0x20 &&
                pending_[1] != 0x7F) {
                // Esc and a character in one burst: the terminal's Alt with
                // that key. A key the PC has no Alt word for does nothing.
                size_t len = 1;
                int code = uint8_t(pending_[1]);
                if (code >= 0x80) {
                    code = take_char(pending_.substr(1), charset_, &len);
                    if (len == 0 && !final) return;
                    if (len == 0) len = 1;
                }
                uint16_t word = code > 0 ? alt_key_for_char(uint8_t(code)) : 0;
                if (word) events->push_back({InputKind::key, word});
                pending_.erase(0, 1 + len);
                continue;
            }
            uint16_t esc = 0;
            sim_key_by_name("Esc", &esc);
            events->push_back({InputKind::key, esc});
            if (n == 0) {
                // The start of a sequence whose rest is late: the Esc key now,
                // and the rest dropped should it still come.
                given_ = pending_;
                pending_.clear();
                return;
            }
            // Esc in front of a byte that makes nothing of it.
            pending_.erase(0, 1);
            if (pending_.empty()) given_ = "\033";
            continue;
        }
        if (c < 0x80) {
            // 00h would read as Ctrl-Break; every other byte is a typed character.
            if (c != 0) events->push_back({InputKind::key, sim_key_for_char(c)});
            pending_.erase(0, 1);
            continue;
        }
        size_t len = 0;
        int code = take_char(pending_, charset_, &len);
        if (len == 0) {
            if (!final) return;
            len = 1;
        }
        if (code >= 0x20) events->push_back({InputKind::key, sim_key_for_char(uint8_t(code))});
        pending_.erase(0, len);
    }
}
