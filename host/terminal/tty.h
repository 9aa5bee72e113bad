// The real terminal on stdin and stdout. It also owns the signal handlers
// that put the terminal back whatever ends the process: SIGINT, SIGTERM,
// SIGHUP, SIGQUIT and crashes restore it and then die of the signal as usual.
// SIGTSTP is ignored (in raw mode Ctrl-C, Ctrl-\ and Ctrl-Z are keys); after
// SIGSTOP and SIGCONT, `resumed` is reported.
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

// A file the signal handlers remove before the process dies of a signal
// (the terminal closed while a command runs); empty: none.
void remove_on_signal(const std::string& path);
