#include "host/terminal/child_process.h"

#include <errno.h>
#include <signal.h>
#include <spawn.h>
#include <string.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

extern char** environ;

namespace {

void ignore_signal(int sig, struct sigaction* old) {
    struct sigaction ignore;
    memset(&ignore, 0, sizeof ignore);
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(sig, &ignore, old);
}

// A shell the child started with job control may have kept the terminal's
// foreground for its own process group: take it back.
void reclaim_terminal() {
    if (!isatty(STDIN_FILENO) || tcgetpgrp(STDIN_FILENO) == getpgrp()) return;
    struct sigaction old;
    ignore_signal(SIGTTOU, &old);
    tcsetpgrp(STDIN_FILENO, getpgrp());
    sigaction(SIGTTOU, &old, nullptr);
}

}  // namespace

bool run_child(const std::vector<std::string>& argv, const std::string& dir,
               const std::vector<std::string>& env_add, int* status, std::string* error) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    std::vector<std::string> env_strings;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        bool replaced = false;
        for (const std::string& add : env_add)
            if (entry.compare(0, add.find('=') + 1, add, 0, add.find('=') + 1) == 0)
                replaced = true;
        if (!replaced) env_strings.push_back(entry);
    }
    for (const std::string& add : env_add) env_strings.push_back(add);
    std::vector<char*> env;
    for (const std::string& e : env_strings) env.push_back(const_cast<char*>(e.c_str()));
    env.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    // Ctrl-C and Ctrl-\ are for the child now.
    struct sigaction old_int, old_quit;
    ignore_signal(SIGINT, &old_int);
    ignore_signal(SIGQUIT, &old_quit);

    pid_t pid = 0;
    int rc = posix_spawn(&pid, args[0], &actions, &attr, args.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    bool started = rc == 0;
    if (!started) {
        *error = argv[0] + " in " + dir + ": " + strerror(rc);
    } else {
        int wstatus = 0;
        for (;;) {
            if (waitpid(pid, &wstatus, WUNTRACED) < 0) {
                if (errno == EINTR) continue;
                break;
            }
            if (!WIFSTOPPED(wstatus)) break;
            // Ctrl-Z (or a read from the terminal in the background) stopped
            // it: nothing but us could continue it, and we wait for it, so
            // it goes on at once, with the rest of its process group.
            pid_t group = getpgid(pid);
            if (group > 0) killpg(group, SIGCONT);
            else kill(pid, SIGCONT);
        }
        *status = WIFEXITED(wstatus)     ? WEXITSTATUS(wstatus)
                  : WIFSIGNALED(wstatus) ? 128 + WTERMSIG(wstatus)
                                         : 0;
        reclaim_terminal();
    }
    sigaction(SIGINT, &old_int, nullptr);
    sigaction(SIGQUIT, &old_quit, nullptr);
    return started;
}
