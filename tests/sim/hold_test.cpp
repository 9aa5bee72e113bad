// The folder hold of a save: other processes on the folder (another
// terminal's menu) see the lock while it is held, and a hold waits for theirs.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "sim_test.h"
#include "tests/support/temp_folder.h"

namespace {

class HoldTest : public SimTest {
protected:
    void SetUp() override {
        SimOptions options;
        options.dir = folder.path();
        boot(options);
    }
    void TearDown() override {
        if (other >= 0) close(other);
        SimTest::TearDown();
    }
    // Whether another open of the folder can take its lock now (and lets it go).
    bool free_for_others() {
        if (other < 0) other = open(folder.path().c_str(), O_RDONLY | O_DIRECTORY);
        if (flock(other, LOCK_EX | LOCK_NB) != 0) return false;
        flock(other, LOCK_UN);
        return true;
    }
    TempFolder folder{"vako-hold"};
    int other = -1;
};

bool held_at_return;
int hold_and_return() {
    held_at_return = dos_hold_directory();
    return 0;
}

TEST_F(HoldTest, HeldUntilTheLastReleaseOrTheEndOfTheRun) {
    ASSERT_TRUE(free_for_others());
    ASSERT_TRUE(dos_hold_directory());
    EXPECT_FALSE(free_for_others());
    ASSERT_TRUE(dos_hold_directory());  // a save inside a load's hold
    dos_release_directory();
    EXPECT_FALSE(free_for_others());
    dos_release_directory();
    EXPECT_TRUE(free_for_others());
    // A program that ends while it holds the folder lets it go.
    sim_run(hold_and_return);
    EXPECT_TRUE(held_at_return);
    EXPECT_TRUE(free_for_others());
}

TEST_F(HoldTest, WaitsForAnotherSessionsHold) {
    int theirs = open(folder.path().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(flock(theirs, LOCK_EX), 0);
    std::atomic<bool> let_go{false};
    std::thread session([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        let_go = true;
        close(theirs);
    });
    EXPECT_TRUE(dos_hold_directory());
    EXPECT_TRUE(let_go) << "held while another session held the folder";
    dos_release_directory();
    session.join();
}

}  // namespace
