// The steps ptyrec plays against the program it runs, and the bytes a terminal
// sends for the keys they name.
#pragma once
#include <string>
#include <vector>

struct PtyStep {
    enum Kind { align, start, quiet, key, sleep, idle, memory, wait } kind;
    std::string name;  // quiet, idle and memory: the result's name; key: the key
    long number = 0;   // align: ms into the second; sleep: ms; idle: seconds
};

// "start; quiet frame; align 100; key down; quiet move; key esc; wait": steps
// separated by ';'. False and a message for a step it does not know.
bool parse_steps(const std::string& text, std::vector<PtyStep>* steps, std::string* error);

// Follows the program's output for the cursor keys' mode (DECCKM,
// ESC [ ? 1 h / l), which decides what an arrow key sends, as a terminal does.
class CursorKeyMode {
public:
    void feed(const char* data, size_t n);
    bool application() const { return application_; }

private:
    bool application_ = false;
    std::string tail_;  // the end of the last chunk, for a sequence split across reads
};

// down up left right enter esc tab alt-x, or x:HEX for any bytes; false for
// an unknown name.
bool key_bytes(const std::string& name, bool application_cursor, std::string* bytes);
