// ptyrec: runs a program on a pty of its own between it and this terminal,
// passes its output through (counted and timed) and plays keys at it as the
// terminal would, step by step.
//
//   ptyrec [--out FILE] [--gap MS] --steps STEPS -- COMMAND [ARG...]
//
// The pty has the size of this terminal (80 x 25 when there is none). Steps
// (pty_steps.h), separated by ';':
//   align MS     wait until the wall clock is MS ms into a second
//   start        start the command (a mark)
//   quiet NAME   wait for the output to come and then stop for GAP ms (50);
//                writes "NAME US BYTES": microseconds from the last mark to
//                the last byte, and the bytes since the mark
//   key NAME     send a key (a mark): down up left right enter esc tab alt-x
//                or x:HEX; arrows as the program's cursor key mode asks
//   sleep MS     keep passing output on for MS ms
//   idle NAME S  writes "NAME CPU_US WAKEUPS S": the command's CPU time and
//                voluntary context switches (each one a sleep that a wake-up
//                ends) over S seconds, all its threads
//   memory NAME  writes "NAME PSS_KB PRIVATE_KB": the command's proportional
//                set size and its private memory, from /proc/PID/smaps_rollup
//   wait         wait for the command to end (10 s, then SIGKILL); writes
//                "exit STATUS MAXRSS_KB" (peak resident memory from wait4)
// Results go to FILE (standard error without --out). Exit status 0 when every
// step ran, 1 otherwise.
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/pty_steps.h"

namespace {

int64_t now_us() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (int64_t)ts.tv_sec * 1000000 + ts.tv_nsec / 1000;
}

void write_all(int fd, const char* data, size_t n) {
    while (n > 0) {
        ssize_t d = write(fd, data, n);
        if (d <= 0) return;
        data += d;
        n -= (size_t)d;
    }
}

struct Recorder {
    int master = -1;
    pid_t child = -1;
    bool child_done = false;
    bool output_closed = false;
    int exit_status = 0;
    long maxrss_kb = 0;
    int64_t mark = 0;  // the last start or key
    int64_t last_output = 0;
    long bytes_since_mark = 0;
    long chunks_since_mark = 0;
    int gap_ms = 50;
    CursorKeyMode keys;
    FILE* out = stderr;
    bool stdin_open = true;

    void reap(bool block) {
        if (child <= 0 || child_done) return;
        int status = 0;
        rusage ru{};
        pid_t r = wait4(child, &status, block ? 0 : WNOHANG, &ru);
        if (r == child) {
            child_done = true;
            exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            maxrss_kb = ru.ru_maxrss;
        }
    }

    // Passes output and input on for up to timeout_ms; returns at the first
    // output chunk when stop_at_output.
    void pump(int timeout_ms, bool stop_at_output = false) {
        int64_t end = now_us() + (int64_t)timeout_ms * 1000;
        for (;;) {
            int64_t left = end - now_us();
            if (left < 0) left = 0;
            pollfd fds[2];
            int n = 0;
            if (master >= 0 && !output_closed) fds[n++] = {master, POLLIN, 0};
            if (stdin_open) fds[n++] = {0, POLLIN, 0};
            int r = poll(fds, n, (int)((left + 999) / 1000));
            if (r < 0 && errno != EINTR) return;
            bool got_output = false;
            for (int i = 0; i < n && r > 0; i++) {
                if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
                char buf[65536];
                ssize_t k = read(fds[i].fd, buf, sizeof buf);
                if (fds[i].fd == master) {
                    if (k <= 0) {
                        output_closed = true;  // EIO: the command closed the pty
                        continue;
                    }
                    last_output = now_us();
                    bytes_since_mark += k;
                    chunks_since_mark++;
                    got_output = true;
                    keys.feed(buf, (size_t)k);
                    write_all(1, buf, (size_t)k);
                } else if (k <= 0) {
                    stdin_open = false;
                } else if (master >= 0) {
                    write_all(master, buf, (size_t)k);
                }
            }
            reap(false);
            if (got_output && stop_at_output) return;
            if (now_us() >= end) return;  // with nothing to watch, poll slept meanwhile
        }
    }

    void set_mark() {
        mark = now_us();
        bytes_since_mark = 0;
        chunks_since_mark = 0;
    }

    bool start(char** argv) {
        winsize ws{};
        if (ioctl(0, TIOCGWINSZ, &ws) != 0 || ws.ws_col == 0) {
            ws.ws_col = 80;
            ws.ws_row = 25;
        }
        set_mark();
        child = forkpty(&master, nullptr, nullptr, &ws);
        if (child < 0) return false;
        if (child == 0) {
            execvp(argv[0], argv);
            std::fprintf(stderr, "ptyrec: cannot run %s\n", argv[0]);
            _exit(127);
        }
        return true;
    }

    bool quiet(const std::string& name) {
        // The first output after the mark, then a pause of gap_ms.
        int64_t give_up = now_us() + 10 * 1000000LL;
        while (chunks_since_mark == 0 && now_us() < give_up && !output_closed) pump(100, true);
        if (chunks_since_mark == 0) return false;
        while (!output_closed) {
            int64_t silent_until = last_output + (int64_t)gap_ms * 1000;
            int64_t left = silent_until - now_us();
            if (left <= 0) break;
            pump((int)((left + 999) / 1000), true);
        }
        std::fprintf(out, "%s %lld %ld\n", name.c_str(), (long long)(last_output - mark),
                     bytes_since_mark);
        return true;
    }

    bool key(const std::string& name) {
        std::string bytes;
        pump(0);  // what came before the key is not its answer
        if (!key_bytes(name, keys.application(), &bytes)) return false;
        set_mark();
        return write(master, bytes.data(), bytes.size()) == (ssize_t)bytes.size();
    }

    // CPU nanoseconds and voluntary switches of all the command's threads.
    bool sample(long long* cpu_ns, long long* switches) {
        *cpu_ns = *switches = 0;
        std::string dir = "/proc/" + std::to_string(child) + "/task";
        DIR* d = opendir(dir.c_str());
        if (!d) return false;
        while (dirent* e = readdir(d)) {
            if (e->d_name[0] == '.') continue;
            std::string task = dir + "/" + e->d_name;
            std::ifstream sched(task + "/schedstat");
            long long ns = 0;
            sched >> ns;
            *cpu_ns += ns;
            std::ifstream status(task + "/status");
            std::string line;
            while (std::getline(status, line))
                if (line.compare(0, 24, "voluntary_ctxt_switches:") == 0)
                    *switches += std::atoll(line.c_str() + 24);
        }
        closedir(d);
        return true;
    }

    bool idle(const std::string& name, long seconds) {
        long long cpu0, sw0, cpu1, sw1;
        if (!sample(&cpu0, &sw0)) return false;
        pump((int)(seconds * 1000));
        if (child_done || !sample(&cpu1, &sw1)) return false;
        std::fprintf(out, "%s %lld %lld %ld\n", name.c_str(), (cpu1 - cpu0) / 1000, sw1 - sw0,
                     seconds);
        return true;
    }

    bool memory(const std::string& name) {
        std::ifstream rollup("/proc/" + std::to_string(child) + "/smaps_rollup");
        std::string line;
        long pss = -1, private_kb = 0;
        while (std::getline(rollup, line)) {
            long kb = std::atol(line.c_str() + line.find(':') + 1);
            if (line.compare(0, 4, "Pss:") == 0) pss = kb;
            if (line.compare(0, 14, "Private_Clean:") == 0 ||
                line.compare(0, 14, "Private_Dirty:") == 0)
                private_kb += kb;
        }
        if (pss < 0) return false;
        std::fprintf(out, "%s %ld %ld\n", name.c_str(), pss, private_kb);
        return true;
    }

    bool wait_end() {
        int64_t give_up = now_us() + 10 * 1000000LL;
        while (!child_done && now_us() < give_up) pump(20);
        if (!child_done) {
            kill(child, SIGKILL);
            reap(true);
            std::fprintf(out, "exit killed %ld\n", maxrss_kb);
            return false;
        }
        std::fprintf(out, "exit %d %ld\n", exit_status, maxrss_kb);
        return true;
    }
};

// Milliseconds until the wall clock is ms_into_second into a second.
long ms_until(long ms_into_second) {
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    long wait = ms_into_second - ts.tv_nsec / 1000000;
    return wait <= 0 ? wait + 1000 : wait;
}

struct RawStdin {
    termios saved{};
    bool raw = false;
    void on() {
        if (!isatty(0) || tcgetattr(0, &saved) != 0) return;
        termios t = saved;
        cfmakeraw(&t);
        raw = tcsetattr(0, TCSANOW, &t) == 0;
    }
    ~RawStdin() {
        if (raw) tcsetattr(0, TCSANOW, &saved);
    }
};

int usage() {
    std::fprintf(stderr,
                 "usage: ptyrec [--out FILE] [--gap MS] --steps STEPS -- COMMAND [ARG...]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Recorder rec;
    std::string steps_text, out_path;
    int i = 1;
    for (; i < argc; i++) {
        std::string a = argv[i];
        if (a == "--") {
            i++;
            break;
        }
        if (i + 1 >= argc) return usage();
        if (a == "--out") out_path = argv[++i];
        else if (a == "--gap") rec.gap_ms = std::atoi(argv[++i]);
        else if (a == "--steps") steps_text = argv[++i];
        else return usage();
    }
    if (i >= argc || rec.gap_ms <= 0) return usage();
    std::vector<PtyStep> steps;
    std::string error;
    if (!parse_steps(steps_text, &steps, &error)) {
        std::fprintf(stderr, "ptyrec: %s\n", error.c_str());
        return 2;
    }
    if (!out_path.empty()) {
        rec.out = std::fopen(out_path.c_str(), "a");
        if (!rec.out) {
            std::fprintf(stderr, "ptyrec: cannot write %s\n", out_path.c_str());
            return 2;
        }
        setvbuf(rec.out, nullptr, _IOLBF, 0);
    }
    signal(SIGPIPE, SIG_IGN);
    RawStdin raw;
    raw.on();

    bool all_ran = true;
    for (const PtyStep& s : steps) {
        bool started = rec.child > 0;
        bool good = true;
        switch (s.kind) {
        case PtyStep::align:
            // Output goes on being read meanwhile, so that none of it is
            // counted after the next mark.
            if (started) rec.pump((int)ms_until(s.number));
            else usleep((useconds_t)ms_until(s.number) * 1000);
            break;
        case PtyStep::start: good = !started && rec.start(argv + i); break;
        case PtyStep::quiet: good = started && rec.quiet(s.name); break;
        case PtyStep::key: good = started && !rec.output_closed && rec.key(s.name); break;
        case PtyStep::sleep:
            if (started) rec.pump((int)s.number);
            else usleep((useconds_t)s.number * 1000);
            break;
        case PtyStep::idle: good = started && rec.idle(s.name, s.number); break;
        case PtyStep::memory: good = started && !rec.child_done && rec.memory(s.name); break;
        case PtyStep::wait: good = started && rec.wait_end(); break;
        }
        if (!good) {
            std::fprintf(rec.out, "failed %s\n", s.name.empty() ? "step" : s.name.c_str());
            all_ran = false;
            break;
        }
    }
    if (rec.child > 0 && !rec.child_done) {
        kill(rec.child, SIGHUP);
        rec.pump(200);
        if (!rec.child_done) kill(rec.child, SIGKILL);
        rec.reap(true);
    }
    if (rec.out != stderr) std::fclose(rec.out);
    return all_ran ? 0 : 1;
}
