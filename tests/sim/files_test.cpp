#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include "sim_test.h"
#include "tests/support/host_files.h"
#include "tests/support/temp_folder.h"

namespace {

// On the host folder, or (AnyFolderTest with true) on a memory folder: the
// helpers reach the files wherever they are.
class FilesTest : public SimTest {
protected:
    void SetUp() override {
        dir = folder.path();
        SimOptions options;
        options.dir = dir;
        if (in_memory) options.memory = std::make_shared<SimMemoryFolder>();
        options.time = "2001-02-03 04:05:07";
        boot(options);
    }
    SimMemoryFolder* memory() { return pc->options.memory.get(); }
    void put(const std::string& name, const std::string& bytes) {
        if (!memory()) return write_host_file(dir + "/" + name, bytes);
        auto file = std::make_shared<SimMemoryFile>();
        file->bytes = bytes;
        memory()->files[name] = file;
    }
    std::string get(const std::string& name) {
        if (!memory()) return read_host_file(dir + "/" + name);
        auto at = memory()->files.find(name);
        return at == memory()->files.end() ? std::string() : at->second->bytes;
    }
    bool exists(const std::string& name) {
        if (memory()) return memory()->files.count(name) != 0;
        return access((dir + "/" + name).c_str(), F_OK) == 0;
    }
    size_t file_count() {
        if (memory()) return memory()->files.size();
        size_t count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) count += entry.exists();
        return count;
    }
    void set_read_only(const std::string& name) {
        if (memory()) memory()->files.at(name)->read_only = true;
        else chmod((dir + "/" + name).c_str(), 0444);
    }
    bool writable(const std::string& name) {
        if (memory()) return !memory()->files.at(name)->read_only;
        struct stat st;
        return stat((dir + "/" + name).c_str(), &st) == 0 && (st.st_mode & S_IWUSR);
    }
    int64_t mtime(const std::string& name) {
        if (memory()) return memory()->files.at(name)->mtime;
        struct stat st;
        return stat((dir + "/" + name).c_str(), &st) == 0 ? (int64_t)st.st_mtime : -1;
    }
    std::string read_all(const char* name) {
        int16_t h = dos_open(name, DOS_READ);
        if (h < 0) return "<fail>";
        char buf[256];
        int16_t n = dos_read(h, buf, sizeof buf);
        dos_close(h);
        return n < 0 ? "<fail>" : std::string(buf, (size_t)n);
    }
    int16_t write_file(const char* name, const std::string& bytes) {
        int16_t h = dos_create(name, 0);
        if (h < 0) return -1;
        int16_t n = dos_write(h, bytes.data(), (uint16_t)bytes.size());
        dos_close(h);
        return n;
    }
    bool in_memory = false;
    TempFolder folder{"simfiles"};
    std::string dir;
};

// The tests of what DOS does with files, which hold for both folders.
class AnyFolderTest : public FilesTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        in_memory = GetParam();
        FilesTest::SetUp();
    }
};
INSTANTIATE_TEST_SUITE_P(Folders, AnyFolderTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "memory" : "host";
                         });

TEST_F(FilesTest, NamesMatchWithoutRegardToCaseAndNewFilesAreUpperCase) {
    put("vako.cfg", "settings");
    EXPECT_EQ(read_all("VAKO.CFG"), "settings");
    EXPECT_EQ(read_all("Vako.Cfg"), "settings");
    EXPECT_EQ(write_file("vako0001.vko", "menu"), 4);
    EXPECT_TRUE(exists("VAKO0001.VKO"));
    EXPECT_FALSE(exists("vako0001.vko"));
    // Creating over a file of another case rewrites that file.
    EXPECT_EQ(write_file("VAKO.CFG", "new"), 3);
    EXPECT_EQ(get("vako.cfg"), "new");
    EXPECT_FALSE(exists("VAKO.CFG"));
    EXPECT_EQ(read_all("missing.txt"), "<fail>");
}

// Two host files under one DOS name: the upper-case one, else the first in
// byte order, stands for it in every operation, also while it is moved away,
// and the other is never touched.
TEST_F(FilesTest, CaseTwinsOneFileStandsForTheName) {
    struct Case {
        const char* chosen;
        const char* other;
        const char* dos;
    } cases[] = {
        {"VAKO0000.VKO", "vako0000.vko", "vako0000.vko"},
        {"Vako.cfg", "vako.cfg", "VAKO.CFG"},
        {"ABCDEFGH.IJk", "abcdefgh.ijk", "abcdefgh.ijk"},  // too many letters to try: listed
    };
    for (const Case& c : cases) {
        std::system(("rm -f " + dir + "/*").c_str());
        boot(pc->options);
        put(c.chosen, "loaded");
        put(c.other, "twin");
        EXPECT_EQ(read_all(c.dos), "loaded") << c.chosen;
        // The save's steps: the loaded file aside, the new one onto its name.
        EXPECT_EQ(dos_rename(c.dos, "SAVE.$$O"), 0) << c.chosen;
        EXPECT_EQ(dos_get_attr(c.dos), -1) << c.chosen;
        EXPECT_EQ(read_all(c.dos), "<fail>") << c.chosen;
        EXPECT_EQ(write_file("SAVE.$$$", "saved"), 5);
        EXPECT_EQ(dos_rename("SAVE.$$$", c.dos), 0) << c.chosen;
        EXPECT_EQ(dos_delete("SAVE.$$O"), 0) << c.chosen;
        EXPECT_EQ(get(c.chosen), "saved") << c.chosen;
        EXPECT_EQ(get(c.other), "twin") << c.chosen;
        EXPECT_EQ(dos_delete(c.dos), 0) << c.chosen;
        EXPECT_FALSE(exists(c.chosen)) << c.chosen;
        EXPECT_EQ(write_file(c.dos, "again"), 5);
        EXPECT_EQ(get(c.chosen), "again") << c.chosen;
        EXPECT_EQ(get(c.other), "twin") << c.chosen;
        EXPECT_EQ(std::system(("test $(ls -A " + dir + " | wc -l) -eq 2").c_str()), 0) << c.chosen;
        // A fresh PC chooses the same one.
        boot(pc->options);
        EXPECT_EQ(read_all(c.dos), "again") << c.chosen;
    }
}

// What a lookup keeps of the folder holds only while the folder is unchanged:
// a file the host makes afterwards is found, even one made within the tick of
// the host's clock in which the folder last changed, which leaves its change
// time as it was (here a time not yet come, put back after the file is made).
TEST_F(FilesTest, LookupsSeeFilesMadeSinceTheLastLookup) {
    const char* names[] = {"vako.cfg", "abcdefgh.ijk"};  // tried spellings, a listing
    for (const char* name : names) {
        for (bool same_time : {false, true}) {
            std::system(("rm -f " + dir + "/*").c_str());
            boot(pc->options);
            put("OTHER.TXT", "x");
            struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
            time_t later = std::time(nullptr) + 3600;
            struct timespec soon[2] = {{later, 5000}, {later, 5000}};
            ASSERT_EQ(utimensat(AT_FDCWD, dir.c_str(), same_time ? soon : old, 0), 0);
            struct stat before;
            ASSERT_EQ(stat(dir.c_str(), &before), 0);
            EXPECT_EQ(read_all(name), "<fail>") << name;
            EXPECT_EQ(read_all(name), "<fail>") << name;
            put(name, "made");
            if (same_time) {
                struct timespec back[2] = {before.st_atim, before.st_mtim};
                ASSERT_EQ(utimensat(AT_FDCWD, dir.c_str(), back, 0), 0);
            }
            EXPECT_EQ(read_all(name), "made") << name << (same_time ? " in the same tick" : "");
        }
    }
}

TEST_P(AnyFolderTest, NamesOutsideTheFolderResolveNothing) {
    put("X.VKO", "x");
    const char* names[] = {"C:X.VKO", "C:\\X.VKO", "..\\X.VKO", "../X.VKO", "SUB\\X.VKO", "..",
                           ".",       "",          "X*.VKO",    "X?.VKO",   "A B.VKO"};
    for (const char* name : names) {
        EXPECT_EQ(dos_open(name, DOS_READ), -1) << name;
        EXPECT_EQ(dos_create(name, 0), -1) << name;
        EXPECT_EQ(dos_delete(name), -1) << name;
        EXPECT_EQ(dos_get_attr(name), -1) << name;
    }
    EXPECT_EQ(get("X.VKO"), "x");
    EXPECT_EQ(file_count(), 1u);
    // Another current drive has no such folder.
    dos_set_drive(0);
    EXPECT_EQ(dos_get_drive(), 0);
    EXPECT_EQ(dos_open("X.VKO", DOS_READ), -1);
    dos_set_drive(2);
    EXPECT_EQ(read_all("X.VKO"), "x");
}

TEST_P(AnyFolderTest, ReadOnlyIsHonouredEvenForRoot) {
    put("VAKO.COM", "launcher");
    set_read_only("VAKO.COM");
    EXPECT_EQ(dos_get_attr("vako.com"), DOS_ATTR_READ_ONLY);
    EXPECT_EQ(dos_open("VAKO.COM", DOS_WRITE), -1);
    EXPECT_EQ(dos_open("VAKO.COM", DOS_READ_WRITE), -1);
    EXPECT_EQ(dos_create("VAKO.COM", 0), -1);
    EXPECT_EQ(dos_delete("VAKO.COM"), -1);
    EXPECT_EQ(dos_rename("VAKO.COM", "OLD.COM"), -1);
    EXPECT_EQ(read_all("VAKO.COM"), "launcher");
    // Clearing the attribute makes it writable again; setting it back works too.
    EXPECT_EQ(dos_set_attr("VAKO.COM", 0), 0);
    EXPECT_EQ(dos_get_attr("VAKO.COM"), 0);
    EXPECT_EQ(write_file("VAKO.COM", "patched"), 7);
    EXPECT_EQ(dos_set_attr("VAKO.COM", DOS_ATTR_READ_ONLY), 0);
    EXPECT_FALSE(writable("VAKO.COM"));
    // A file created read-only is written through its handle, then refused.
    int16_t h = dos_create("NEW.TXT", DOS_ATTR_READ_ONLY);
    EXPECT_EQ(dos_write(h, "n", 1), 1);
    EXPECT_EQ(dos_close(h), 0);
    EXPECT_EQ(dos_get_attr("NEW.TXT"), DOS_ATTR_READ_ONLY);
    EXPECT_EQ(dos_open("NEW.TXT", DOS_WRITE), -1);
    EXPECT_EQ(dos_set_attr("VAKO.COM", 0x10), -1);  // directory bit
}

TEST_P(AnyFolderTest, StampsComeFromTheVirtualClockInTwoSecondSteps) {
    pc->advance_ms(2000);  // 04:05:09
    EXPECT_EQ(write_file("A.TXT", "a"), 1);
    int16_t h = dos_open("A.TXT", DOS_READ);
    uint16_t time = 0, date = 0;
    ASSERT_EQ(dos_get_stamp(h, &time, &date), 0);
    EXPECT_EQ(time, 4 << 11 | 5 << 5 | 4);  // 9 seconds stored as 4 steps
    EXPECT_EQ(date, (2001 - 1980) << 9 | 2 << 5 | 3);
    dos_close(h);
    time_t stamp = (time_t)mtime("A.TXT");
    struct tm utc;
    gmtime_r(&stamp, &utc);
    EXPECT_EQ(utc.tm_sec, 8);

    // A stamp set after the last write is kept when the file is closed.
    h = dos_open("A.TXT", DOS_READ_WRITE);
    dos_write(h, "bb", 2);
    uint16_t old_time = 12 << 11 | 34 << 5 | 28, old_date = (1995 - 1980) << 9 | 6 << 5 | 7;
    EXPECT_EQ(dos_set_stamp(h, old_time, old_date), 0);
    dos_close(h);
    h = dos_open("A.TXT", DOS_READ);
    ASSERT_EQ(dos_get_stamp(h, &time, &date), 0);
    EXPECT_EQ(time, old_time);
    EXPECT_EQ(date, old_date);
    dos_close(h);
}

TEST_P(AnyFolderTest, ReadWriteSeekAndTruncate) {
    int16_t h = dos_create("DATA.BIN", 0);
    ASSERT_GE(h, 5);  // 0..4 are the standard devices
    EXPECT_EQ(dos_write(h, "0123456789", 10), 10);
    EXPECT_EQ(dos_seek(h, 0, DOS_SEEK_END), 10);
    EXPECT_EQ(dos_seek(h, 4, DOS_SEEK_SET), 4);
    char buf[8];
    EXPECT_EQ(dos_read(h, buf, 3), 3);
    EXPECT_EQ(std::string(buf, 3), "456");
    EXPECT_EQ(dos_seek(h, -2, DOS_SEEK_CUR), 5);
    EXPECT_EQ(dos_write(h, buf, 0), 0);  // cuts the file here
    EXPECT_EQ(dos_close(h), 0);
    EXPECT_EQ(get("DATA.BIN"), "01234");
    EXPECT_EQ(dos_close(h), -1);
    EXPECT_EQ(dos_read(h, buf, 1), -1);
    h = dos_open("DATA.BIN", DOS_READ);
    EXPECT_EQ(dos_write(h, "x", 1), -1);  // opened for reading only
    dos_close(h);
    EXPECT_EQ(dos_rename("DATA.BIN", "data.old"), 0);
    EXPECT_TRUE(exists("DATA.OLD"));
    put("OTHER", "o");
    EXPECT_EQ(dos_rename("DATA.OLD", "other"), -1);  // the new name exists
    EXPECT_EQ(dos_delete("data.old"), 0);
    EXPECT_FALSE(exists("DATA.OLD"));
}

// A handle reaches its file, not its name: after a rename or delete it still
// reads it, and a create over the name empties what it reads. A write past
// the end leaves zeros in the gap.
TEST_P(AnyFolderTest, HandlesOutliveTheNameOfTheirFile) {
    put("A.TXT", "abcdef");
    int16_t h = dos_open("A.TXT", DOS_READ_WRITE);
    EXPECT_EQ(dos_rename("A.TXT", "B.TXT"), 0);
    EXPECT_EQ(dos_seek(h, 8, DOS_SEEK_SET), 8);
    EXPECT_EQ(dos_write(h, "xy", 2), 2);
    EXPECT_EQ(get("B.TXT"), std::string("abcdef\0\0xy", 10));
    EXPECT_EQ(dos_delete("B.TXT"), 0);
    EXPECT_EQ(dos_seek(h, 0, DOS_SEEK_SET), 0);
    char buf[16];
    EXPECT_EQ(dos_read(h, buf, sizeof buf), 10);
    EXPECT_EQ(dos_close(h), 0);
    EXPECT_EQ(dos_open("B.TXT", DOS_READ), -1);
    EXPECT_EQ(dos_seek(dos_create("C.TXT", 0), -1, DOS_SEEK_SET), -1);

    put("D.TXT", "old");
    h = dos_open("D.TXT", DOS_READ);
    int16_t w = dos_create("D.TXT", 0);
    EXPECT_EQ(dos_read(h, buf, sizeof buf), 0);
    dos_close(w);
    dos_close(h);
}

// The fuzz runs read back only the files a memory folder says were changed:
// every operation that changes a file, its name, attribute or stamp says so.
TEST_F(FilesTest, AMemoryFolderNamesEveryFileChanged) {
    SimOptions options = pc->options;
    options.memory = std::make_shared<SimMemoryFolder>();
    boot(options);
    put("A.TXT", "a");
    put("R.TXT", "r");
    struct {
        const char* what;
        std::function<void()> change;
        std::set<std::string> names;
    } cases[] = {
        {"create", [] { dos_close(dos_create("N.TXT", 0)); }, {"N.TXT"}},
        {"write",
         [] {
             int16_t h = dos_open("A.TXT", DOS_WRITE);
             dos_write(h, "b", 1);
             dos_close(h);
         },
         {"A.TXT"}},
        {"cut",
         [] {
             int16_t h = dos_open("A.TXT", DOS_WRITE);
             dos_write(h, "", 0);
             dos_close(h);
         },
         {"A.TXT"}},
        {"stamp",
         [] {
             int16_t h = dos_open("A.TXT", DOS_READ);
             dos_set_stamp(h, 0, 0);
             dos_close(h);
         },
         {"A.TXT"}},
        {"attribute", [] { dos_set_attr("A.TXT", DOS_ATTR_READ_ONLY); }, {"A.TXT"}},
        {"rename", [] { dos_rename("R.TXT", "S.TXT"); }, {"R.TXT", "S.TXT"}},
        {"write after a rename",
         [this] {
             int16_t h = dos_open("S.TXT", DOS_WRITE);
             dos_rename("S.TXT", "R.TXT");
             memory()->changed.clear();
             dos_write(h, "s", 1);
             dos_close(h);
         },
         {"R.TXT"}},
        {"rename back", [] { dos_rename("R.TXT", "S.TXT"); }, {"R.TXT", "S.TXT"}},
        {"delete", [] { dos_delete("S.TXT"); }, {"S.TXT"}},
        {"reads change nothing",
         [] {
             int16_t h = dos_open("A.TXT", DOS_READ);
             char c;
             dos_read(h, &c, 1);
             dos_close(h);
             dos_get_attr("A.TXT");
         },
         {}},
    };
    for (auto& c : cases) {
        memory()->changed.clear();
        c.change();
        EXPECT_EQ(memory()->changed, c.names) << c.what;
    }
}

// A write far past the end of a memory file comes back short, as on a full
// disk of 16 MiB, rather than taking the host's memory.
TEST_F(FilesTest, AMemoryFileEndsAtSixteenMegabytes) {
    SimOptions options = pc->options;
    options.memory = std::make_shared<SimMemoryFolder>();
    boot(options);
    int16_t h = dos_create("BIG.BIN", 0);
    EXPECT_EQ(dos_seek(h, 0x7FFFFF00, DOS_SEEK_SET), 0x7FFFFF00);
    EXPECT_EQ(dos_write(h, "x", 1), 0);
    EXPECT_EQ(dos_seek(h, (16 << 20) - 2, DOS_SEEK_SET), (16 << 20) - 2);
    EXPECT_EQ(dos_write(h, "xyz", 3), 2);
    dos_close(h);
    EXPECT_EQ(get("BIG.BIN").size(), 16u << 20);
}

TEST_P(AnyFolderTest, TwentyHandlesAndAProgramsFilesAreClosedAtItsEnd) {
    put("F", "f");
    int opened = 0;
    while (dos_open("F", DOS_READ) >= 0) opened++;
    EXPECT_EQ(opened, 15);
    pc->end_program();
    pc->start_program();
    EXPECT_EQ(dos_open("F", DOS_READ), 5);
}

TEST_P(AnyFolderTest, InjectedFaultsFailAsDosWould) {
    put("M.VKO", "0123456789");
    struct {
        FileOp op;
        int16_t (*call)();
    } outright[] = {
        {FileOp::open, [] { return dos_open("m.vko", DOS_READ); }},
        {FileOp::create, [] { return dos_create("M.VKO", 0); }},
        {FileOp::remove, [] { return dos_delete("M.VKO"); }},
        {FileOp::rename, [] { return dos_rename("M.VKO", "N.VKO"); }},
        {FileOp::get_attr, [] { return dos_get_attr("M.VKO"); }},
        {FileOp::set_attr, [] { return dos_set_attr("M.VKO", 0); }},
    };
    for (auto& c : outright) {
        pc->faults = {FileFault{c.op, "M.VKO", 0, 1}};
        EXPECT_EQ(c.call(), -1) << (int)c.op;
        EXPECT_EQ(pc->faults[0].count, 0);
        pc->faults = {FileFault{c.op, "OTHER.VKO", 0, -1}};
        int16_t result = c.call();
        EXPECT_GE(result, 0) << (int)c.op;
        if (c.op == FileOp::open || c.op == FileOp::create) dos_close(result);
        if (c.op == FileOp::rename) dos_delete("N.VKO");
        put("M.VKO", "0123456789");
    }
    EXPECT_EQ(get("M.VKO"), "0123456789");

    // A disk that fills after 4 bytes: the write comes back short, then with 0.
    pc->faults = {FileFault{FileOp::write, "", 4, -1}};
    int16_t h = dos_create("FULL.TXT", 0);
    EXPECT_EQ(dos_write(h, "abc", 3), 3);
    EXPECT_EQ(dos_write(h, "defg", 4), 1);
    EXPECT_EQ(dos_write(h, "h", 1), 0);
    dos_close(h);
    EXPECT_EQ(get("FULL.TXT"), "abcd");

    // A short read after 6 bytes, once; below 0 a read fails outright.
    pc->faults = {FileFault{FileOp::read, "m.vko", 6, 1}};
    h = dos_open("M.VKO", DOS_READ);
    char buf[16];
    EXPECT_EQ(dos_read(h, buf, 10), 6);
    EXPECT_EQ(dos_read(h, buf, 10), 4);
    pc->faults = {FileFault{FileOp::read, "", -1, -1}, FileFault{FileOp::get_stamp, "", 0, -1},
                  FileFault{FileOp::set_stamp, "", 0, -1}, FileFault{FileOp::close, "", 0, -1}};
    EXPECT_EQ(dos_seek(h, 0, DOS_SEEK_SET), 0);
    EXPECT_EQ(dos_read(h, buf, 10), -1);
    uint16_t time, date;
    EXPECT_EQ(dos_get_stamp(h, &time, &date), -1);
    EXPECT_EQ(dos_set_stamp(h, 0, 0), -1);
    EXPECT_EQ(dos_close(h), -1);
    EXPECT_EQ(dos_close(h), -1);  // the handle is gone all the same
}

// A folder under a DOS name is seen with attribute 10h and is neither opened,
// created over, deleted nor renamed onto, as DOS treats a subdirectory.
TEST_F(FilesTest, FoldersAreSubdirectoriesToDos) {
    for (const char* host : {"VAKO0001.VKO", "vako0002.vko"}) {
        ASSERT_EQ(mkdir((dir + "/" + host).c_str(), 0755), 0);
        ASSERT_EQ(chmod((dir + "/" + host).c_str(), 0555), 0);  // no read-only attribute for it
    }
    put("A.TXT", "a");
    for (const char* name : {"VAKO0001.VKO", "VAKO0002.VKO"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(dos_get_attr(name), 0x10);
        EXPECT_EQ(dos_open(name, DOS_READ), -1);
        EXPECT_EQ(dos_create(name, 0), -1);
        EXPECT_EQ(dos_delete(name), -1);
        EXPECT_EQ(dos_set_attr(name, 0), -1);
        EXPECT_EQ(dos_rename("A.TXT", name), -1);
    }
    EXPECT_EQ(get("A.TXT"), "a");
    struct stat st;
    ASSERT_EQ(stat((dir + "/vako0002.vko").c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    // A folder may be renamed, as under DOS 3 and later.
    EXPECT_EQ(dos_rename("VAKO0001.VKO", "GAMMEL"), 0);
    EXPECT_EQ(dos_get_attr("GAMMEL"), 0x10);
}

// Anything else the host keeps under a name (here a FIFO and a link that leads
// nowhere) holds the name but is never opened, written or replaced.
TEST_F(FilesTest, OtherHostEntriesHoldTheirNameOnly) {
    ASSERT_EQ(mkfifo((dir + "/PIPE.VKO").c_str(), 0644), 0);
    ASSERT_EQ(symlink((dir + "/nowhere").c_str(), (dir + "/LOST.VKO").c_str()), 0);
    for (const char* name : {"PIPE.VKO", "LOST.VKO"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(dos_get_attr(name), 0);
        EXPECT_EQ(dos_open(name, DOS_READ), -1);
        EXPECT_EQ(dos_create(name, 0), -1);
        EXPECT_EQ(dos_delete(name), -1);
    }
    EXPECT_FALSE(exists("nowhere"));
}

// DOS replaces a file by moving it aside and renaming the new copy onto its
// name; the copy then has the old file's permission bits and, for root, owner.
TEST_F(FilesTest, AReplacedFileKeepsItsPermissionsAndOwner) {
    struct Case {
        mode_t mode;
        bool root_owner;  // else owner and group 1234:5678 (when running as root)
    } cases[] = {{0600, true}, {0640, false}, {0664, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        put("MENY.VKO", "old");
        ASSERT_EQ(chmod((dir + "/MENY.VKO").c_str(), c.mode), 0);
        bool root = geteuid() == 0;
        if (root && !c.root_owner) ASSERT_EQ(chown((dir + "/MENY.VKO").c_str(), 1234, 5678), 0);
        ASSERT_EQ(write_file("MENY.$$$", "new"), 3);
        ASSERT_EQ(dos_rename("MENY.VKO", "MENY.$$O"), 0);
        ASSERT_EQ(dos_rename("MENY.$$$", "MENY.VKO"), 0);
        ASSERT_EQ(dos_delete("MENY.$$O"), 0);
        struct stat st;
        ASSERT_EQ(stat((dir + "/MENY.VKO").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.mode);
        if (root && !c.root_owner) {
            EXPECT_EQ(st.st_uid, 1234u);
            EXPECT_EQ(st.st_gid, 5678u);
        }
        EXPECT_EQ(get("MENY.VKO"), "new");
        // A new file, with no file moved from its name, is left as created.
        ASSERT_EQ(write_file("NY.$$$", "x"), 1);
        ASSERT_EQ(dos_rename("NY.$$$", "NY.VKO"), 0);
        ASSERT_EQ(stat((dir + "/NY.VKO").c_str(), &st), 0);
        mode_t mask = umask(0);
        umask(mask);
        EXPECT_EQ(st.st_mode & 07777, 0666 & ~mask);
        ASSERT_EQ(dos_delete("NY.VKO"), 0);
        ASSERT_EQ(dos_delete("MENY.VKO"), 0);
    }
}

// A file that is a symbolic link is replaced through it: the file it leads to
// gets the new contents (beside it, by rename) and keeps its settings, and the
// link stays a link. Nothing but that file changes.
TEST_F(FilesTest, ALinkedFileIsReplacedWhereItLeads) {
    ASSERT_EQ(mkdir((dir + "/real").c_str(), 0755), 0);
    put("real/menu.vko", "old");
    put("real/other", "keep");
    ASSERT_EQ(chmod((dir + "/real/menu.vko").c_str(), 0640), 0);
    ASSERT_EQ(symlink("real/menu.vko", (dir + "/VAKO0000.VKO").c_str()), 0);
    struct stat before;
    ASSERT_EQ(stat((dir + "/real/menu.vko").c_str(), &before), 0);

    ASSERT_EQ(write_file("VAKO0000.$$$", "new"), 3);
    ASSERT_EQ(dos_rename("VAKO0000.VKO", "VAKO0000.$$O"), 0);
    ASSERT_EQ(dos_rename("VAKO0000.$$$", "VAKO0000.VKO"), 0);
    dos_delete("VAKO0000.$$O");  // the link came back to its name: nothing left to delete

    struct stat st;
    ASSERT_EQ(lstat((dir + "/VAKO0000.VKO").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    char target[256] = {};
    ASSERT_GT(readlink((dir + "/VAKO0000.VKO").c_str(), target, sizeof target - 1), 0);
    EXPECT_STREQ(target, "real/menu.vko");
    EXPECT_EQ(get("real/menu.vko"), "new");
    ASSERT_EQ(stat((dir + "/real/menu.vko").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_NE(st.st_ino, before.st_ino);  // a new file renamed into place, not rewritten
    EXPECT_EQ(get("real/other"), "keep");
    EXPECT_EQ(std::system(("test $(ls -A " + dir + " | wc -l) -eq 2").c_str()), 0);
    EXPECT_EQ(std::system(("test $(ls -A " + dir + "/real | wc -l) -eq 2").c_str()), 0);
}

}  // namespace
