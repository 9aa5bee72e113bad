// The patch of VAKO.COM: bytes 5 to 87 only, its date and time kept, also when
// the write fails.
#include "config/launcher_config.h"
#include "config/vakoinst.h"
#include "config_fixture.h"

namespace {

class Patch : public ConfigRun {
protected:
    // No launcher is written here, as the tests need it in different sizes and read its stamp
    // right after writing it.
    void SetUp() override {
        ConfigRun::SetUp();
        write_menu_program();
    }
    // Everything outside the block as the fixture wrote it.
    void expect_only_block_changed(size_t size) {
        std::string before = launcher_image(size), after = file("VAKO.COM");
        // Comes first, as the comparisons below would read past the end of a shortened file.
        ASSERT_EQ(after.size(), size);
        EXPECT_TRUE(std::equal(before.begin(), before.begin() + 5, after.begin()));
        // For an 88-byte launcher this range is empty, as the block ends with the file's last
        // byte.
        EXPECT_TRUE(std::equal(before.begin() + 88, before.end(), after.begin() + 88));
    }
};

// 300 bytes leaves data behind the block that must survive; 88 is the smallest launcher that holds
// the whole block.
TEST_F(Patch, WritesOnlyTheBlockAndKeepsTheStamp) {
    for (size_t size : {300u, 88u}) {
        SCOPED_TRACE(size);
        write_launcher(size);
        long stamp = mtime("VAKO.COM");
        ASSERT_EQ(run("type z\ntype \\\nkey Enter\ntype a:\\c.com\nkey Enter\n"), 0);
        expect_only_block_changed(size);
        EXPECT_EQ(mtime("VAKO.COM"), stamp);

        std::vector<uint8_t> file = read_file("VAKO.COM");
        EXPECT_EQ(file[5], 25);
        // Read up to the first zero byte, so a missing terminator would show as extra text.
        EXPECT_EQ(std::string((const char*)&file[6]), "\\");
        EXPECT_EQ(std::string((const char*)&file[47]), "A:\\C.COM");
    }
}

// A failing close counts as a failed write too, though each write before it went well. The block
// itself may be partly written, so only the bytes around it, the stamp, the message and the exit
// code are checked.
TEST_F(Patch, FailedWriteIsReportedAndTheStampStillPutBack) {
    const FileFault cases[] = {
        {FileOp::write, "vako.com", 10, -1},  // the disk fills after ten bytes
        {FileOp::close, "VAKO.COM", 0, -1},   // the data never reaches the disk
    };
    for (const FileFault& fault : cases) {
        SCOPED_TRACE((int)fault.op);
        write_launcher();
        long stamp = mtime("VAKO.COM");
        // Replaces the fault of the round before, so that each run meets one fault.
        faults = {fault};
        ASSERT_EQ(run("key PgDn\nsnap box\nkey Esc\n"), 1);
        EXPECT_NE(snapped("box").find("Kunne ikke skrive til VAKO.COM.  Trykk ESC"),
                  std::string::npos)
            << snapped("box");
        EXPECT_FALSE(line_starting("Konfigureringen avbrutt pga. feil.").empty()) << screen();
        expect_only_block_changed(300);
        EXPECT_EQ(mtime("VAKO.COM"), stamp);
    }
}

TEST_F(Patch, LauncherThatCannotBeOpenedIsLeftAlone) {
    write_launcher();
    long stamp = mtime("VAKO.COM");
    faults = {{FileOp::open, "VAKO.COM", 0, -1}};
    // Calls the patch directly, without the checks and the dialog, so that the failing open is the
    // one made for writing. config_failed comes back as the result of the run.
    int failed = run("snap box\nkey Esc\n", [] {
        vakoinst::setup_screen();
        vakoinst::write_launcher_config(&vakoinst::launcher_config);
        return (int)vakoinst::config_failed;
    });
    EXPECT_EQ(failed, 1);
    EXPECT_NE(snapped("box").find("Kunne ikke åpne VAKO.COM.  Trykk ESC"), std::string::npos)
        << snapped("box");
    EXPECT_EQ(file("VAKO.COM"), launcher_image(300));
    EXPECT_EQ(mtime("VAKO.COM"), stamp);
}

}  // namespace
