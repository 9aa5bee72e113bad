// Terminal input bytes to BIOS key words. A pure function of the bytes and of
// the time between them: the caller passes both in, so tests need no clock.
// An Esc that starts no known sequence within the timeout is the Esc key.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "host/terminal/term_caps.h"

class KeyDecoder {
public:
    KeyDecoder(std::vector<KeySequence> sequences, int esc_timeout_ms);

    // bytes came elapsed_ms after the previous call (empty: only time passed).
    // Decoded key words are appended to keys. Typed UTF-8 text becomes code
    // page 865 characters; characters the code page lacks, sequences it does
    // not know and bytes that are not UTF-8 are dropped.
    void feed(const std::string& bytes, int elapsed_ms, std::vector<uint16_t>* keys);

    // How long the bytes held back may still wait for the rest of a sequence;
    // -1 when nothing is held back.
    int wait_left_ms() const;

private:
    void decode(bool final, std::vector<uint16_t>* keys);

    std::vector<KeySequence> sequences_;
    int timeout_ms_;
    std::string pending_;
    int pending_age_ms_ = 0;
};
