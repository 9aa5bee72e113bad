#include "host/terminal/key_decoder.h"

#include "pc/sim/cp865.h"
#include "pc/sim/key_names.h"

namespace {

const char kEsc = '\033';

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

}  // namespace

KeyDecoder::KeyDecoder(std::vector<KeySequence> sequences, int esc_timeout_ms)
    : sequences_(std::move(sequences)), timeout_ms_(esc_timeout_ms) {}

int KeyDecoder::wait_left_ms() const {
    if (pending_.empty()) return -1;
    return pending_age_ms_ >= timeout_ms_ ? 0 : timeout_ms_ - pending_age_ms_;
}

void KeyDecoder::feed(const std::string& bytes, int elapsed_ms, std::vector<uint16_t>* keys) {
    if (!pending_.empty()) {
        pending_age_ms_ += elapsed_ms;
        // Nothing came in time to complete what was held back.
        if (pending_age_ms_ >= timeout_ms_) decode(true, keys);
    }
    if (bytes.empty()) return;
    pending_ += bytes;
    pending_age_ms_ = 0;
    decode(false, keys);
}

// final: no more bytes are coming for what is held back, so decide it now.
void KeyDecoder::decode(bool final, std::vector<uint16_t>* keys) {
    while (!pending_.empty()) {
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
        if (match) {
            keys->push_back(match->word);
            pending_.erase(0, match->bytes.size());
            continue;
        }
        uint8_t c = uint8_t(pending_[0]);
        if (c == uint8_t(kEsc)) {
            int n = control_sequence_length(pending_);
            if (n == 0 && !final) return;
            if (n > 0) {
                pending_.erase(0, n);  // a key we have no use for
                continue;
            }
            // Esc on its own, or in front of a byte that makes nothing of it.
            uint16_t esc = 0;
            sim_key_by_name("Esc", &esc);
            keys->push_back(esc);
            pending_.erase(0, 1);
            continue;
        }
        if (c < 0x80) {
            // 00h would read as Ctrl-Break; every other byte is a typed character.
            if (c != 0) keys->push_back(sim_key_for_char(c));
            pending_.erase(0, 1);
            continue;
        }
        size_t len = utf8_length(c);
        if (len == 0) {
            pending_.erase(0, 1);
            continue;
        }
        if (pending_.size() < len) {
            if (!final) return;
            pending_.erase(0, 1);
            continue;
        }
        std::string one = pending_.substr(0, len);
        size_t pos = 0;
        uint32_t cp = 0;
        if (utf8_next(one, &pos, &cp) && pos == len) {
            int code = cp865_from_unicode(cp);
            if (code >= 0x20) keys->push_back(sim_key_for_char(uint8_t(code)));
            pending_.erase(0, len);
        } else {
            pending_.erase(0, 1);
        }
    }
}
