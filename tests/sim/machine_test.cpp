/*
 * Checks the simulated PC outside its keyboard: the virtual clock, reset, option checks, DOS
 * commands, version, drive and exit, and segmented memory. The DOS, BIOS and memory functions take
 * no machine argument and act on the installed PC, so a test boots its options before it calls
 * them. Programs given to sim_run are plain functions whose result, or the code passed to
 * dos_exit, becomes the result of the run.
 */
#include <cstdio>
#include <fstream>

#include "sim_test.h"
#include "tests/support/temp_folder.h"

namespace {

TEST_F(SimTest, ClockStartsAtTheOptionAndMovesOnlyVirtually) {
    SimOptions options;
    options.time = "1999-12-31 23:59:59";
    boot(options);
    DosDate date;
    DosTime time;
    dos_get_date(&date);
    dos_get_time(&time);
    EXPECT_EQ(date.year, 1999);
    EXPECT_EQ(date.month, 12);
    EXPECT_EQ(date.day, 31);
    // Weekdays count from Sunday as 0, so the Saturday after midnight is 6.
    EXPECT_EQ(date.weekday, 5);  // a Friday
    EXPECT_EQ(time.hour, 23);
    EXPECT_EQ(time.second, 59);
    // One second is left before midnight, so 1234 ms end 234 ms into the new day: second 0 and,
    // rounded down, 23 hundredths.
    pc_delay_ms(1234);
    dos_get_date(&date);
    dos_get_time(&time);
    EXPECT_EQ(date.year, 2000);
    EXPECT_EQ(date.day, 1);
    EXPECT_EQ(date.weekday, 6);
    EXPECT_EQ(time.hour, 0);
    EXPECT_EQ(time.second, 0);
    EXPECT_EQ(time.hundredths, 23);
    EXPECT_EQ(pc->now_ms, 1234u);
    // 0.234 s after midnight: 4 ticks, and the midnight flag is set.
    EXPECT_EQ(peek16(0x40, 0x6C), 4);
    EXPECT_EQ(peek8(0x40, 0x70), 1);
}

// A PC that ran something and is reset comes up as a new one with those
// options would: the same memory byte for byte, no file open, nothing kept;
// also after it was powered off first.
TEST_F(SimTest, ResetComesUpAsANewPc) {
    for (bool off_first : {false, true}) {
        TempFolder folder("simreset");
        SimOptions first;
        first.dir = folder.path();
        first.adapter = Adapter::mono;
        boot(first);
        // From here to the snap the PC gets one trace of each kind that a reset must remove: an
        // open file, changed video memory, a waiting key, elapsed time, a file fault and a screen
        // dump.
        int16_t handle = dos_create("OPEN.TXT", 0);
        ASSERT_GE(handle, 0);
        dos_write(handle, "x", 1);
        poke16(0xB000, 0, 0x0741);
        pc->push_key(0x1E61);
        pc->advance_ms(5000);
        pc->faults.push_back(FileFault{FileOp::open, "", 0, -1});
        pc->snap("before");

        SimOptions second;
        second.dir = folder.path();
        second.rows = 50;
        second.time = "1999-12-31 23:59:59";
        if (off_first) pc->power_off();
        pc->reset(second);
        // Built from the same options as the reset, so that any byte the first run left behind
        // shows as a difference in the comparison of the memories.
        SimPc fresh(second);
        // Makes pc the installed machine, so the dos_open below tests the PC that was reset and
        // not the fresh one.
        sim_install(pc.get());
        EXPECT_TRUE(pc->mem == fresh.mem);
        EXPECT_EQ(pc->rows(), 50);
        EXPECT_EQ(pc->now_ms, 0u);
        EXPECT_TRUE(pc->faults.empty());
        EXPECT_TRUE(pc->snaps.empty());
        handle = dos_open("OPEN.TXT", DOS_READ);  // closed by the reset, and no fault left
        EXPECT_GE(handle, 0);
        EXPECT_EQ(dos_close(handle), 0);
    }
}

// The refused rows include values that are valid elsewhere: mode 7 passes with the mono adapter
// but not with CGA, and 50 rows are too many for EGA. The date must exist too, as February 30
// shows.
TEST(SimOptionsCheck, UnusableOptionsAreNamed) {
    struct {
        Adapter adapter;
        int mode, rows;
        const char* time;
        bool ok;
    } cases[] = {
        {Adapter::vga, 3, 25, "2000-03-04 12:00:00", true},
        {Adapter::mono, 7, 25, "2000-03-04 12:00:00", true},
        {Adapter::cga, 7, 25, "2000-03-04 12:00:00", false},
        {Adapter::cga, 3, 43, "2000-03-04 12:00:00", false},
        {Adapter::ega, 3, 50, "2000-03-04 12:00:00", false},
        {Adapter::vga, 0x13, 50, "2000-03-04 12:00:00", false},
        {Adapter::vga, 3, 25, "2000-02-30 12:00:00", false},
        {Adapter::vga, 3, 25, "12:00", false},
    };
    for (auto& c : cases) {
        SimOptions options;
        options.adapter = c.adapter;
        options.mode = c.mode;
        options.rows = c.rows;
        options.time = c.time;
        std::string error;
        EXPECT_EQ(sim_check_options(options, &error), c.ok)
            << c.mode << " " << c.rows << " " << c.time;
        // A refusal must come with a text that says why.
        if (!c.ok) EXPECT_FALSE(error.empty());
    }
    Adapter adapter;
    EXPECT_TRUE(sim_parse_adapter("ega", &adapter));
    EXPECT_EQ(adapter, Adapter::ega);
    EXPECT_FALSE(sim_parse_adapter("hercules", &adapter));
}

int run_commands() {
    int16_t a = dos_run_command("mem /c | more");
    int16_t b = dos_run_command("echo \x9B");
    // Packs both results into one exit code: two commands that each return 2 give 22.
    return a * 10 + b;
}

TEST_F(SimTest, CommandsAreLoggedByDefaultOrGoToTheHost) {
    char path[] = "/tmp/simcommandsXXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    SimOptions options;
    options.commands_file = path;
    boot(options);
    EXPECT_EQ(sim_run(run_commands), 0);
    // The log holds UTF-8, so the byte 9Bh the program passed appears as ø, both in pc->commands
    // and in the file.
    std::vector<std::string> want = {"mem /c | more", "echo ø"};
    EXPECT_EQ(pc->commands, want);
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "mem /c | more\necho ø\n");
    std::remove(path);

    std::vector<std::string> seen;
    // Once set, this callback gets each command and its return value goes back to the program.
    pc->run_command = [&](const std::string& text) {
        seen.push_back(text);
        return 2;
    };
    EXPECT_EQ(sim_run(run_commands), 22);
    EXPECT_EQ(seen[1], "echo \x9B");  // as the program passed it
}

int return_seven() { return 7; }

TEST_F(SimTest, DosVersionAndDriveAndExit) {
    SimOptions options;
    options.dos_major = 3;
    options.dos_minor = 30;
    boot(options);
    EXPECT_EQ(dos_major(), 3);
    EXPECT_EQ(dos_minor(), 30);
    // Drives count from 0 for A, so 2 is C.
    EXPECT_EQ(dos_get_drive(), 2);
    dos_set_drive(25);  // beyond LASTDRIVE: refused
    EXPECT_EQ(dos_get_drive(), 2);
    EXPECT_EQ(sim_run(return_seven), 7);
    // The lambda has no return statement, so dos_exit must end the run from inside and never come
    // back.
    EXPECT_EQ(sim_run([]() -> int { dos_exit(255); }), 255);
}

TEST_F(SimTest, FarMemoryIsLittleEndianAndCopiesBetweenSegments) {
    poke16(0x2000, 0x10, 0x1234);
    // An address is segment * 16 + offset, so 2000h:10h and 2001h:0 are both 20010h, which holds
    // the low byte.
    EXPECT_EQ(peek8(0x2001, 0x00), 0x34);  // the same byte by another segment
    EXPECT_EQ(peek8(0x2000, 0x11), 0x12);
    // FarPtr takes the offset first and then the segment.
    far_copy(FarPtr{0, 0x3000}, FarPtr{0x10, 0x2000}, 2);
    EXPECT_EQ(peek16(0x3000, 0), 0x1234);
    // A full segment can be copied.
    far_copy(FarPtr{0, 0x5000}, FarPtr{0, 0x2000}, 0xFFFF);
    EXPECT_EQ(peek16(0x5001, 0), 0x1234);
}

using SimDeathTest = SimTest;

// EXPECT_DEATH runs its statement in a child process, so the PC of this test survives each check.
// The first address is exactly 100000h, one byte past the end; the word at FFFFFh has only its
// second byte outside.
TEST_F(SimDeathTest, AccessOutsideTheMemoryFailsLoudly) {
    EXPECT_DEATH(peek8(0xFFFF, 0x0010), "outside the 1 MiB");
    EXPECT_DEATH(poke16(0xFFFF, 0x000F, 0), "outside the 1 MiB");
    char buf[32];
    // Only 16 bytes remain between offset FFF0h and the end of the segment.
    EXPECT_DEATH(far_read(FarPtr{0xFFF0, 0xF000}, buf, 32), "runs past the segment");
    EXPECT_DEATH(sim_stop_run(1), "outside sim_run");
    // Has to come last, since the checks above need an installed PC.
    sim_install(nullptr);
    EXPECT_DEATH(peek8(0, 0), "no simulated PC");
}

}  // namespace
