// Terminal input bytes to input events: BIOS key words, the characters of a
// bracketed paste, and mouse button presses (the terminal's mouse reports,
// ESC [ < b ; x ; y M, or the older ESC [ M b x y). A pure function of the bytes and of the time between
// them: the caller passes both in, so tests need no clock. An Esc that starts
// no known sequence within the delay is the Esc key.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "host/terminal/term_caps.h"

enum class InputKind {
    key,     // word: a BIOS key word
    pasted,  // word: a code page 865 character from a paste (20h and up)
    click,   // word: the button pressed (0 left, 1 right); col, row: the cell
};

struct InputEvent {
    InputKind kind;
    uint16_t word;
    // A click's cell on the terminal, 1-based as the terminal counts.
    int col = 0, row = 0;
};

class KeyDecoder {
public:
    // charset: the locale's encoding of typed text (UTF-8, or Latin-1 bytes).
    KeyDecoder(std::vector<KeySequence> sequences, int esc_timeout_ms,
               Charset charset = Charset::utf8);

    // bytes came elapsed_ms after the previous call (empty: only time passed).
    // Decoded events are appended. Typed text becomes code page 865
    // characters; characters the code page lacks, sequences it does not know
    // and bytes that are not text in the locale's encoding are dropped. An
    // Esc with a character right behind it (in the same burst, before the
    // delay ran out) is Alt and that key, as the PC's BIOS words it; Esc x is
    // Alt+X. Of the mouse reports only a
    // press of the left or right button is an event: releases, motion, the
    // wheel and other buttons are dropped like unknown sequences.
    //
    // The rest of a sequence that comes after its Esc was already given as
    // the Esc key (a slow link) is dropped too, never read as typed letters.
    void feed(const std::string& bytes, int elapsed_ms, std::vector<InputEvent>* events);

    // How long the bytes held back may still wait for the rest of a sequence;
    // -1 when nothing is held back.
    int wait_left_ms() const;

private:
    void decode(bool final, std::vector<InputEvent>* events);
    bool decode_paste(bool final, std::vector<InputEvent>* events);
    void give_key(uint16_t word, size_t length, std::vector<InputEvent>* events);

    std::vector<KeySequence> sequences_;
    int timeout_ms_;
    Charset charset_;
    std::string pending_;
    int pending_age_ms_ = 0;
    bool in_paste_ = false;
    // The start of a sequence already given as the Esc key, put back in front
    // of the bytes that came next when they may be its rest.
    std::string given_;
    size_t ghost_ = 0;  // how many bytes at the front of pending_ are that start
};

// The key word the PC's BIOS gives for Alt and the key that types code page
// 865 character ch (Alt+Shift the same): the key's scan code, character 0;
// Alt+1 to Alt+0, Alt+- and Alt+= are 78h to 83h; Alt+Space keeps its
// blank. 0 for a character no key types.
uint16_t alt_key_for_char(uint8_t ch);

// How long a lone Esc waits for the rest of a sequence: $ESCDELAY in
// milliseconds when set to a number, else the default.
int esc_delay_from_env();
