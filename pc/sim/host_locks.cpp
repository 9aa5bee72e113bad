// The host's share in saving: several menus (terminals, logins) may work on
// one folder at once, so a save holds the folder for itself, with an advisory
// lock on the folder itself (no lock file appears in it). The kernel lets the
// lock go when the process ends, however it ends.
#include <fcntl.h>
#include <sys/file.h>
#include <time.h>
#include <unistd.h>

#include "pc/sim/sim_state.h"

namespace {

// Another session saves for milliseconds; one that holds the folder for
// longer than this is stuck, and the save is refused rather than hung.
const int kHoldTries = 500;
const long kHoldPauseNs = 10 * 1000 * 1000;

void unlock(SimPc::State& st) {
    if (st.held_dir_fd >= 0) close(st.held_dir_fd);  // the lock goes with it
    st.held_dir_fd = -1;
    st.hold_depth = 0;
}

}  // namespace

bool dos_hold_directory() {
    SimPc& pc = sim_pc();
    SimPc::State& st = *pc.state;
    if (st.hold_depth > 0) {
        st.hold_depth++;
        return true;
    }
    // A memory folder is this PC's alone: nobody else can hold it.
    if (pc.options.memory) {
        st.hold_depth = 1;
        return true;
    }
    if (pc.options.dir.empty()) return false;
    int fd = open(pc.options.dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    for (int i = 0; i < kHoldTries; ++i) {
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
            st.held_dir_fd = fd;
            st.hold_depth = 1;
            return true;
        }
        timespec pause = {0, kHoldPauseNs};
        nanosleep(&pause, nullptr);
    }
    close(fd);
    return false;
}

void dos_release_directory() {
    SimPc::State& st = *sim_pc().state;
    if (st.hold_depth > 1) {
        st.hold_depth--;
        return;
    }
    unlock(st);
}

void sim_release_directory_all(SimPc& pc) { unlock(*pc.state); }

bool pc_menus_locked() { return sim_pc().options.menus_locked; }
