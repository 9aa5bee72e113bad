// Who holds a data folder's lock, as the kernel lists the locks.
#include <gtest/gtest.h>

#include "host/vako/folder_lock.h"

namespace {

TEST(FolderLock, HolderIsFoundByDeviceAndInode) {
    const std::string locks =
        "1: POSIX  ADVISORY  WRITE 300 fd:01:77 0 EOF\n"
        "2: FLOCK  ADVISORY  WRITE 4711 fd:01:1234 0 EOF\n"
        "2: -> FLOCK  ADVISORY  WRITE 4712 fd:01:1234 0 EOF\n"
        "3: FLOCK  ADVISORY  WRITE 815 00:2a:1234 0 EOF\n"
        "4: OFDLCK ADVISORY  READ  -1 fd:01:99 0 EOF\n";
    struct Case {
        unsigned long major, minor, inode;
        long pid;
    } cases[] = {
        {0xfd, 1, 1234, 4711},  // the holder, not the one waiting behind it
        {0x00, 0x2a, 1234, 815},  // the same inode on another device
        {0xfd, 1, 77, 0},       // a record lock is not the folder's lock
        {0xfd, 1, 99, 0},       // no process id given
        {8, 2, 1234, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lock_holder(locks, c.major, c.minor, c.inode), c.pid)
            << std::hex << c.major << ":" << c.minor << ":" << std::dec << c.inode;
    EXPECT_EQ(lock_holder("", 0xfd, 1, 1234), 0);
}

}  // namespace
