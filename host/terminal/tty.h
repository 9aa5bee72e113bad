// The real terminal on stdin and stdout. It also owns the signal handlers
// that put the terminal back whatever ends the process: Ctrl-C, SIGTERM,
// SIGHUP, SIGQUIT and crashes restore it and then die of the signal as usual;
// Ctrl-Z restores it, stops, and on continuing reports `resumed`.
#pragma once
#include <termios.h>

#include "host/terminal/term_io.h"

class Tty : public TermIo {
public:
    // False and a message when stdin or stdout is not a terminal.
    bool open(std::string* error);
    ~Tty() override;
    // Back to the normal mode and the restore bytes sent; handlers stay.
    void close();

    void write(const std::string& bytes) override;
    void size(int* rows, int* cols) override;
    void set_raw(bool raw) override;
    void set_restore(const std::string& bytes) override;
    TermEvent wait(int timeout_ms, std::string* bytes) override;
    uint64_t now_ms() override;

private:
    bool open_ = false;
    bool raw_ = false;
    struct termios raw_mode_ {};
};
