#include "host/terminal/tty.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <time.h>
#include <unistd.h>

#include <cstring>

namespace {

// State the signal handlers read: plain bytes and flags only.
struct termios g_saved;
volatile sig_atomic_t g_raw = 0;
// Two slots, so a handler never sees a string half rewritten.
char g_restore[2][512];
volatile sig_atomic_t g_restore_len[2] = {0, 0};
volatile sig_atomic_t g_restore_slot = 0;
// A file of ours that must not outlive the process (F10's start-up file).
char g_remove_path[4096];
volatile sig_atomic_t g_remove_set = 0;
int g_wake[2] = {-1, -1};
volatile sig_atomic_t g_resized = 0, g_resumed = 0;

void write_all(int fd, const char* p, size_t n) {
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            if (errno == EAGAIN) {
                struct pollfd pfd = {fd, POLLOUT, 0};
                poll(&pfd, 1, -1);
                continue;
            }
            return;
        }
        p += w;
        n -= size_t(w);
    }
}

// Async-signal-safe: write and tcsetattr only.
void restore_terminal() {
    int slot = g_restore_slot;
    write_all(STDOUT_FILENO, g_restore[slot], size_t(g_restore_len[slot]));
    if (g_raw) tcsetattr(STDIN_FILENO, TCSADRAIN, &g_saved);
}

void wake() {
    if (g_wake[1] >= 0) {
        char c = 0;
        ssize_t ignored = ::write(g_wake[1], &c, 1);
        (void)ignored;
    }
}

void on_fatal(int sig) {
    int saved_errno = errno;
    restore_terminal();
    if (g_remove_set) unlink(g_remove_path);
    // The handler was reset on entry: the signal now does what it always does.
    raise(sig);
    errno = saved_errno;
}

void on_continue(int) {
    g_resumed = 1;
    wake();
}

void on_resize(int) {
    g_resized = 1;
    wake();
}

void install(int sig, void (*handler)(int), int flags) {
    struct sigaction sa;
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = handler;
    sa.sa_flags = flags;
    sigemptyset(&sa.sa_mask);
    sigaction(sig, &sa, nullptr);
}

}  // namespace

bool Tty::open(std::string* error) {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        *error = "standard input and output must be a terminal";
        return false;
    }
    if (tcgetattr(STDIN_FILENO, &g_saved) != 0) {
        *error = std::string("cannot read the terminal's mode: ") + strerror(errno);
        return false;
    }
    if (pipe2(g_wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        *error = std::string("cannot make a pipe: ") + strerror(errno);
        return false;
    }
    raw_mode_ = g_saved;
    raw_mode_.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
    raw_mode_.c_oflag &= ~OPOST;
    // Ctrl-C, Ctrl-\ and Ctrl-Z are keys, as on the PC, while the PC has the
    // terminal: no signals from the keyboard.
    raw_mode_.c_lflag &= ~(ECHO | ECHONL | ICANON | IEXTEN | ISIG);
    raw_mode_.c_cflag |= CS8;
    raw_mode_.c_cc[VMIN] = 0;
    raw_mode_.c_cc[VTIME] = 0;
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL})
        install(sig, on_fatal, SA_RESETHAND | SA_NODEFER);
    // Never stopped: as a login shell, or under `xterm -e`, nothing would
    // ever continue it. A command that is stopped is continued (run_child).
    install(SIGTSTP, SIG_IGN, 0);
    install(SIGCONT, on_continue, SA_RESTART);
    install(SIGWINCH, on_resize, SA_RESTART);
    open_ = true;
    return true;
}

Tty::~Tty() { close(); }

void Tty::close() {
    if (!open_) return;
    restore_terminal();
    set_restore("");
    g_raw = 0;
    raw_ = false;
    open_ = false;
}

void Tty::write(const std::string& bytes) { write_all(STDOUT_FILENO, bytes.data(), bytes.size()); }

void Tty::size(int* rows, int* cols) {
    struct winsize ws;
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
        *rows = ws.ws_row;
        *cols = ws.ws_col;
    } else {
        *rows = 24;
        *cols = 80;
    }
}

void Tty::set_raw(bool raw) {
    if (raw) {
        // The terminal is set up afresh: a stop and continue before (a
        // command's, see run_child) needs no more.
        g_resumed = 0;
        tcsetattr(STDIN_FILENO, TCSADRAIN, &raw_mode_);
        g_raw = 1;
    } else if (raw_) {
        g_raw = 0;
        tcsetattr(STDIN_FILENO, TCSADRAIN, &g_saved);
    }
    raw_ = raw;
}

void Tty::set_restore(const std::string& bytes) {
    int slot = 1 - g_restore_slot;
    size_t n = bytes.size() < sizeof g_restore[0] ? bytes.size() : sizeof g_restore[0];
    memcpy(g_restore[slot], bytes.data(), n);
    g_restore_len[slot] = sig_atomic_t(n);
    g_restore_slot = slot;
}

TermEvent Tty::wait(int timeout_ms, std::string* bytes) {
    for (;;) {
        if (g_resumed) {
            g_resumed = g_resized = 0;
            if (raw_) set_raw(true);
            return TermEvent::resumed;
        }
        if (g_resized) {
            g_resized = 0;
            return TermEvent::resized;
        }
        struct pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {g_wake[0], POLLIN, 0}};
        int n = poll(fds, 2, timeout_ms);
        if (n < 0) {
            if (errno == EINTR) continue;
            return TermEvent::timeout;
        }
        if (n == 0) return TermEvent::timeout;
        if (fds[1].revents) {
            char drain[64];
            while (::read(g_wake[0], drain, sizeof drain) > 0) {
            }
            continue;
        }
        if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) {
            // The terminal went away: nobody can press a key any more.
            raise(SIGHUP);
        }
        char buf[256];
        ssize_t r = ::read(STDIN_FILENO, buf, sizeof buf);
        if (r > 0) {
            bytes->append(buf, size_t(r));
            return TermEvent::input;
        }
        if (r < 0 && errno != EINTR && errno != EAGAIN) raise(SIGHUP);
    }
}

uint64_t Tty::now_ms() {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return uint64_t(ts.tv_sec) * 1000 + uint64_t(ts.tv_nsec) / 1000000;
}

void remove_on_signal(const std::string& path) {
    g_remove_set = 0;
    if (path.empty() || path.size() >= sizeof g_remove_path) return;
    memcpy(g_remove_path, path.c_str(), path.size() + 1);
    g_remove_set = 1;
}
