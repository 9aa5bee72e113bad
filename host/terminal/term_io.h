// The terminal as the front-end uses it: bytes out, bytes in with a timeout,
// the size, raw mode, and a monotonic clock. The real one is Tty; tests give
// the front-end a fake with bytes and time of their own.
#pragma once
#include <cstdint>
#include <string>

enum class TermEvent {
    input,    // bytes were read
    timeout,  // the time ran out with nothing to read
    resized,  // the window changed size
    resumed,  // the process was stopped and continued: the screen is lost
};

class TermIo {
public:
    virtual ~TermIo() = default;
    virtual void write(const std::string& bytes) = 0;
    virtual void size(int* rows, int* cols) = 0;
    // Raw input (no echo, keys as they come, Ctrl-C a key) or the
    // terminal's normal mode as it was found.
    virtual void set_raw(bool raw) = 0;
    // Tells the signal handlers what brings the terminal back to normal.
    virtual void set_restore(const std::string& bytes) = 0;
    // Waits at most timeout_ms (-1: no limit); appends what was read.
    virtual TermEvent wait(int timeout_ms, std::string* bytes) = 0;
    // Milliseconds on a clock that never goes back.
    virtual uint64_t now_ms() = 0;
};
