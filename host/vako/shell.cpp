#include "host/vako/shell.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "host/terminal/child_process.h"
#include "host/terminal/tty.h"

namespace {

std::string base_name(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A start-up file for the shell: the user's own first, then EXIT. Returns its
// path, empty when it cannot be written.
std::string write_rc(const std::string& own_rc) {
    const char* tmp = getenv("TMPDIR");
    std::string path = std::string(tmp && tmp[0] ? tmp : "/tmp") + "/vako-shell-XXXXXX";
    std::vector<char> name(path.begin(), path.end());
    name.push_back('\0');
    int fd = mkstemp(name.data());
    if (fd < 0) return std::string();
    std::string text;
    if (!own_rc.empty()) {
        // Single quotes keep the path as it is, whatever it holds.
        std::string quoted = "'";
        for (char c : own_rc) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
        quoted += "'";
        text += "[ -r " + quoted + " ] && . " + quoted + "\n";
    }
    text += "alias EXIT=exit\n";
    bool ok = write(fd, text.data(), text.size()) == ssize_t(text.size());
    close(fd);
    if (!ok) {
        unlink(name.data());
        return std::string();
    }
    return name.data();
}

// True when path is vako itself (its login shell names it in $SHELL).
bool is_vako(const std::string& path) {
    struct stat a, b;
    if (base_name(path) == "vako") return true;
    return stat(path.c_str(), &a) == 0 && stat("/proc/self/exe", &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

}  // namespace

bool run_user_shell(const std::string& dir, std::string* error) {
    // Where vako is the login shell, $SHELL names it: F10 opens /bin/sh, not
    // another menu.
    const char* env_shell = getenv("SHELL");
    std::string shell =
        env_shell && env_shell[0] == '/' && !is_vako(env_shell) ? env_shell : "/bin/sh";
    std::string name = base_name(shell);
    std::vector<std::string> argv = {shell};
    std::vector<std::string> env;
    std::string rc;
    const char* home = getenv("HOME");
    if (name == "bash") {
        rc = write_rc(home ? std::string(home) + "/.bashrc" : std::string());
        if (!rc.empty()) argv = {shell, "--rcfile", rc, "-i"};
    } else if (name == "sh" || name == "dash" || name == "ash" || name == "ksh" || name == "mksh") {
        // POSIX shells read $ENV when interactive.
        const char* own = getenv("ENV");
        rc = write_rc(own ? own : "");
        if (!rc.empty()) env.push_back("ENV=" + rc);
    }
    // Other shells start as they are; their own exit leaves them.
    int status = 0;
    // Also gone when the terminal is closed under the shell.
    remove_on_signal(rc);
    bool started = run_child(argv, dir, env, &status, error);
    remove_on_signal("");
    if (!rc.empty()) unlink(rc.c_str());
    return started;
}
