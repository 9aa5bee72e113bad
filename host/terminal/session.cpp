/*
 * Opens the terminal before reading its terminfo caps, and takes the local time and its
 * milliseconds from one clock reading, so the two agree.
 */
#include "host/terminal/session.h"

#include <time.h>
#include <unistd.h>

#include <cstdio>

bool TerminalSession::open(std::string* error) {
    if (!tty.open(error)) return false;
    return caps_from_terminfo(STDOUT_FILENO, &caps, error);
}

std::string local_time_now(int* ms_into_second) {
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    struct tm tm;
    localtime_r(&ts.tv_sec, &tm);
    char text[64];
    // tm_year counts from 1900 and tm_mon from 0.
    snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1,
             tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
    *ms_into_second = int(ts.tv_nsec / 1000000);
    return text;
}
