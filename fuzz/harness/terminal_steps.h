// The input of fuzz_terminal_input, shared with the seed maker: steps of what
// a terminal sends to vako, each a header byte and what it names.
//
// Header: the kind of step (bits 0-1), the time before its first read as an
// index into kTermDelaysMs (bits 2-4), and in bit 5 whether the front-end
// woke when the Esc delay ran out on the way (it polls with that timeout)
// rather than only when the bytes came.
//   typed (0 and 3): a length byte, then that many bytes in one read;
//   paste (1):      a length byte, a read-size byte (low 4 bits + 1), then the
//                   pasted bytes, sent between the paste marks in reads of
//                   that size;
//   late key (2):   a byte choosing one of term_late_sequences(), a byte
//                   choosing where it splits: its head, the Esc delay run
//                   out, then its tail; a byte choosing where the tail
//                   splits again with the Esc delay run out once more (0:
//                   the tail in one read).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "host/terminal/term_caps.h"

const int kTermEscDelayMs = 200;  // vako's default
const int kTermDelaysMs[8] = {
    0, 1, 10, kTermEscDelayMs - 1, kTermEscDelayMs, kTermEscDelayMs + 1, 1000, 100000};

enum TermStepKind : uint8_t { term_typed = 0, term_paste = 1, term_late_key = 2 };

inline char term_header(TermStepKind kind, int delay_index, bool woken) {
    return char(kind | (delay_index & 7) << 2 | (woken ? 0x20 : 0));
}

// The sequences the decoder is built with, as the front-end does when
// terminfo adds nothing of its own.
inline std::vector<KeySequence> term_fuzz_keys() { return common_key_sequences(); }

// What a late-key step splits: every control sequence of a key (Esc [ or
// Esc O; Alt+x, Esc and a letter, is a letter when it comes late), and a
// mouse press in either report form.
inline std::vector<std::string> term_late_sequences() {
    std::vector<std::string> out;
    for (const KeySequence& k : term_fuzz_keys())
        if (k.bytes.size() >= 3 && k.bytes[0] == '\033' && (k.bytes[1] == '[' || k.bytes[1] == 'O'))
            out.push_back(k.bytes);
    out.push_back("\033[<0;12;3M");
    out.push_back("\033[M !#");
    return out;
}

inline std::string term_typed_step(int delay_index, bool woken, const std::string& bytes) {
    return std::string(1, term_header(term_typed, delay_index, woken)) + char(bytes.size()) + bytes;
}

inline std::string term_paste_step(int delay_index, int read_size, const std::string& text) {
    return std::string(1, term_header(term_paste, delay_index, false)) + char(text.size()) +
           char(read_size - 1) + text;
}

// The late key step for the sequence bytes, its head head_length bytes long,
// its tail split after tail_split bytes (0: not split).
inline std::string term_late_step(int delay_index, const std::string& bytes, int head_length,
                                  int tail_split = 0) {
    std::vector<std::string> all = term_late_sequences();
    size_t index = 0;
    while (index < all.size() && all[index] != bytes) ++index;
    return std::string(1, term_header(term_late_key, delay_index, false)) + char(index) +
           char(head_length - 1) + char(tail_split);
}
