// What vako and vakoinst both set up before the simulated PC starts: the
// terminal with its terminfo caps, and the wall clock's local time for the
// PC's clock.
#pragma once
#include <string>

#include "host/terminal/term_caps.h"
#include "host/terminal/tty.h"

struct TerminalSession {
    Tty tty;
    TermCaps caps;
    // False and a message when stdin or stdout is no terminal or terminfo
    // does not know it.
    bool open(std::string* error);
};

// The local time now as "YYYY-MM-DD HH:MM:SS", and how far into that second.
std::string local_time_now(int* ms_into_second);
