// The host launcher's reading of the block the menu hands back, and the way a
// DOS drive and directory become a host folder.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "host/launcher/launcher.h"
#include "host/terminal/drive_map.h"
#include "menu/core/menu_file.h"
#include "pc/sim/cp865.h"
#include "tests/support/builders.h"
#include "tests/support/temp_folder.h"

namespace {

// Checks both halves of what the launcher does with a block: reading it into a request of kind,
// command, drive and directory, and resolving a drive and directory to a host folder. The request
// tests fill blocks by hand through block_with_tail, which can also claim a length that differs
// from the text. The drive tests run on TempTree, a small real folder tree, because resolving has
// to find names on disk whatever their case. Drives are numbered from A: as 0, so 2 is C: and 3 is
// D:.
CommBlock block_with_tail(const std::string& tail, int tail_length = -1) {
    CommBlock b;
    memset(&b, 0, sizeof b);
    memcpy(b.command_tail, tail.data(),
           tail.size() < sizeof b.command_tail ? tail.size() : sizeof b.command_tail);
    b.tail_length = uint8_t(tail_length < 0 ? tail.size() : tail_length);
    if (b.tail_length < sizeof b.command_tail) b.command_tail[b.tail_length] = '\n';
    return b;
}

// Googletest makes a new fixture object for each test, so the drive tests do not share a folder.
// Tekst and Brev have capitals on disk so that a lookup in another case has something to correct.
class TempTree : public ::testing::Test {
protected:
    void SetUp() override {
        root = folder.path();
        mkdir((root + "/Tekst").c_str(), 0755);
        // Needs Tekst to exist already, since mkdir makes one level only.
        mkdir((root + "/Tekst/Brev").c_str(), 0755);
        mkdir((root + "/data").c_str(), 0755);
    }
    TempFolder folder{"vako-drives"};
    std::string root;
};

}  // namespace

// The block as the launcher fills it before the first start, as the tests'
// builder and the menu program know it.
TEST(LaunchRequest, TheFreshBlockNamesTheMainMenu) {
    CommBlock fresh = fresh_launcher_block(), built = launcher_block();
    // Compares the whole block bytewise, so bytes outside the named fields have to agree too.
    EXPECT_EQ(std::memcmp(&fresh, &built, sizeof fresh), 0);
    EXPECT_STREQ(fresh.menu_file, main_menu_name);
    EXPECT_EQ(std::memcmp(fresh.signature, comm_signature, sizeof fresh.signature), 0);
}

TEST(LaunchRequest, TheTailSaysWhatToDo) {
    struct Case {
        const char* what;
        CommBlock block;
        LaunchKind kind;
        std::string command;
    };
    // An empty tail quits, a lone blank opens a shell, and /C runs what follows. In the row with
    // length 6, " /C wp" is exactly six characters, so XYZ is left out. In the last row the length
    // says 200, but the 50 letters expected are what the field holds after the four characters of
    // " /C ".
    const Case cases[] = {
        {"Alt+X", block_with_tail(""), LaunchKind::quit, ""},
        {"F10", block_with_tail(" "), LaunchKind::shell, ""},
        {"an item", block_with_tail(" /C wp"), LaunchKind::command, "wp"},
        {"lower-case switch", block_with_tail(" /c dir /w"), LaunchKind::command, "dir /w"},
        {"an item without a command", block_with_tail(" /C "), LaunchKind::command, ""},
        {"only tail_length characters count", block_with_tail(" /C wpXYZ", 6), LaunchKind::command,
         "wp"},
        // A damaged length never reads past the field.
        {"tail_length past the field",
         block_with_tail(std::string(" /C ") + std::string(60, 'a'), 200), LaunchKind::command,
         std::string(50, 'a')},
    };
    for (const Case& c : cases) {
        LaunchRequest r = read_launch_request(c.block);
        EXPECT_EQ(r.kind, c.kind) << c.what;
        EXPECT_EQ(r.command, c.command) << c.what;
    }
}

TEST(LaunchRequest, DirectoryIsReadWithinItsField) {
    CommBlock b = block_with_tail(" /C x");
    b.drive = 3;
    // With the field full, only its size can end the reading.
    memset(b.directory, 'D', sizeof b.directory);  // no NUL at all
    LaunchRequest r = read_launch_request(b);
    EXPECT_EQ(r.drive, 3);
    EXPECT_EQ(r.directory, std::string(sizeof b.directory, 'D'));
}

TEST(LaunchRequest, CodePage865TextBecomesUtf8) {
    // The three letters grow from one byte to two each, while the ampersands and the tab pass
    // through unchanged.
    EXPECT_EQ(cp865_to_utf8("cd \x9B\x86\x91 && ls\t-l", Cp865Ascii::text),
              "cd \xC3\xB8\xC3\xA5\xC3\xA6 && ls\t-l");
}

TEST_F(TempTree, DosDirectoriesBecomeHostFolders) {
    DriveMap drives;
    std::string error;
    ASSERT_TRUE(drives.add("D=" + root, &error)) << error;
    // Relative and empty directories start here: "sub" becomes data/sub, although no such folder
    // exists.
    drives.set_current(3, root + "/data");
    struct Case {
        const char* what;
        uint8_t drive;
        std::string directory;
        std::string host;
    };
    // Going up stops at the drive's root, so two dot-dots and "tekst" still end in Tekst below
    // root. C: resolves without having been added.
    const Case cases[] = {
        {"the root", 3, "\\", root},
        {"backslashes, case as on DOS", 3, "\\TEKST\\brev", root + "/Tekst/Brev"},
        {"slashes too, and a trailing one", 3, "/tekst/", root + "/Tekst"},
        {"relative: from the current directory", 3, "sub", root + "/data/sub"},
        {"empty: the current directory", 3, "", root + "/data"},
        {"dot-dot stays on the drive", 3, "\\..\\..\\tekst", root + "/Tekst"},
        {"a missing name is kept as typed", 3, "\\Nowhere", root + "/Nowhere"},
        {"C: is the host's root", 2, "\\", "/"},
    };
    for (const Case& c : cases) {
        std::string host;
        ASSERT_TRUE(drives.resolve(c.drive, c.directory, &host, &error)) << c.what << ": " << error;
        EXPECT_EQ(host, c.host) << c.what;
    }
    std::string host;
    EXPECT_FALSE(drives.resolve(4, "\\", &host, &error));  // E: has no folder
    EXPECT_NE(error.find("E:"), std::string::npos);
    // 30 lies beyond Z:, which is 25, and must be refused like a drive without a folder.
    EXPECT_FALSE(drives.resolve(30, "\\", &host, &error));
}

TEST_F(TempTree, DriveOptionsAreChecked) {
    DriveMap drives;
    std::string error;
    // In turn: no equals sign, no folder, two letters, a digit for the letter, and a folder that
    // does not exist.
    for (const std::string& bad :
         std::vector<std::string>{"D", "D=", "DD=/tmp", "1=/tmp", "D=" + root + "/missing"}) {
        EXPECT_FALSE(drives.add(bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    // The same map still takes a good option after the refused ones. The small letter counts as
    // D:, and the trailing slash is gone when the root is resolved.
    EXPECT_TRUE(drives.add("d=" + root + "/", &error)) << error;
    std::string host;
    EXPECT_TRUE(drives.resolve(3, "\\", &host, &error));
    EXPECT_EQ(host, root);
}
