// The memory overview, computed from the simulated PC's memory control block
// chain: its own PSPs and environments, and blocks a test adds.
#include <cstring>

#include "edit_fixture.h"
#include "menu/info/memory_overview.h"
#include "texts/texts.h"

namespace {

// One row of the window as lines() cuts it out: the name without its trailing blanks, the byte
// count, and the share as five characters with its parentheses, such as "( 6%)".
struct Line {
    std::string name;
    long bytes;
    std::string share;
};

// Stores the low byte first, the 8086's order for words. The address is linear, so callers pass
// segment * 16 + offset.
void poke16(SimPc& pc, uint32_t at, uint16_t v) {
    pc.mem[at] = (uint8_t)v;
    pc.mem[at + 1] = (uint8_t)(v >> 8);
}

// A block owned by a PSP at its own start, whose environment (inside the block,
// one paragraph in) ends with path. Returns the PSP's segment.
uint16_t add_owner(SimPc& pc, uint16_t paragraphs, const std::string& path) {
    // The block can't name itself as owner until its segment is known, so 0xFFFF stands in until
    // the next poke.
    uint16_t seg = pc.alloc_block(paragraphs, 0xFFFF);
    // An ASSERT can't be used here because the function returns a value.
    EXPECT_NE(seg, 0);
    // The control block is the paragraph before the block, with the owner word at offset 1. For
    // seg 0x2000 that is linear address 0x1FFF1.
    poke16(pc, (seg - 1) * 16u + 1, seg);
    // 0x10 paragraphs are the 256 bytes of a PSP, so paragraphs must be above 0x10. With 0x20, the
    // environment has 256 bytes.
    uint16_t env = (uint16_t)(seg + 0x10);
    // Offset 2Ch of a PSP holds the segment of its environment.
    poke16(pc, seg * 16u + 0x2C, env);
    // The length 7 is given because the literal has NULs inside: "A=1" and its NUL, the NUL that
    // ends the variables, and the word 1 that precedes the program's path.
    std::string bytes = std::string("A=1\0\0\1\0", 7) + path + '\0';
    std::memcpy(&pc.mem[env * 16u], bytes.data(), bytes.size());
    return seg;
}

// show() runs the program and leaves two things behind: the snapshot "mem" and a copy of the block
// chain. lines() reads the snapshot, and names() and bytes_of() build on it; owner_bytes() and
// expected_free() work out the same figures from the chain. All of these need show() first.
class MemoryOverviewTest : public EditTest {
protected:
    // Runs the overview; the chain as the program saw it is kept.
    void show() {
        // The lambda below captures nothing, so it reaches this test object through the static
        // pointers, which must be set before run().
        chain_seen = &chain;
        own_seen = &own;
        ASSERT_EQ(run("snap mem\nkey Esc\n",
                      [] {
                          // The chain is copied after the menu has started and just before the
                          // overview, so both see the same blocks.
                          start_menu();
                          *chain_seen = sim_current()->mcb_chain();
                          *own_seen = dos_psp();
                          memory_overview();
                      }),
                  0);
    }
    // The lines of the window, in order (left half, then right half).
    std::vector<Line> lines() const {
        std::vector<Line> out;
        for (int l = 1; l <= 27; l++) {
            int y = l <= 13 ? 6 + l : l - 7;
            int x = l <= 13 ? 6 : 44;
            std::string cell = snap_row("mem", y).substr(x - 1, 30);
            std::string name = cell.substr(2, 13);
            // For a blank name the search gives npos, and npos + 1 wraps to 0, so the whole string
            // is erased.
            name.erase(name.find_last_not_of(' ') + 1);
            // The first blank row ends the list. Stopping here also keeps stol from throwing on a
            // blank number.
            if (name.empty()) break;
            out.push_back({name, std::stol(cell.substr(17, 6)), cell.substr(25, 5)});
        }
        return out;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const Line& l : lines()) out.push_back(l.name);
        return out;
    }
    // Takes the first line of that name. A missing one is recorded as a failure and gives -1,
    // which no real size equals.
    long bytes_of(const std::string& name) const {
        for (const Line& l : lines())
            if (l.name == name) return l.bytes;
        ADD_FAILURE() << "no line " << name;
        return -1;
    }
    long owner_bytes(uint16_t owner) const {
        long sum = 0;
        for (const SimMcb& b : chain)
            if (b.owner == owner) sum += b.paragraphs * 16L;
        return sum;
    }
    // 640 KB less the memory below the chain and every block but the
    // program's own and the last one; free blocks inside the chain count as used.
    long expected_free() const {
        // What lies below the chain counts as used: a first control block at segment 0x0A00 gives
        // 40960 bytes.
        long used = chain.front().segment * 16L;
        // Stops one short of the end, since the last block is the free rest.
        for (size_t i = 0; i + 1 < chain.size(); i++)
            if (chain[i].owner != own) used += chain[i].paragraphs * 16L;
        return 655360 - used;
    }
    std::vector<SimMcb> chain;
    uint16_t own = 0;  // the menu program's PSP
    static std::vector<SimMcb>* chain_seen;
    static uint16_t* own_seen;
};
std::vector<SimMcb>* MemoryOverviewTest::chain_seen;
uint16_t* MemoryOverviewTest::own_seen;

TEST_F(MemoryOverviewTest, ChainsAreMergedNamedAndCounted) {
    struct Case {
        const char* what;
        std::function<void(SimPc&)> setup;
        std::vector<std::string> names;
    } cases[] = {
        {"the machine as it starts: the shell's blocks, from position 2, are DOS/SHELL",
         [](SimPc&) {},
         {"SYSTEM", "CONFIG.SYS", "DOS/SHELL", "VAKO.COM", "LEDIG MINNE"}},
        {"positions 1 and 2 of one owner: one line CONFIG.SYS, no DOS/SHELL",
         [](SimPc& pc) {
             std::vector<SimMcb> c = pc.mcb_chain();
             // Here segment is that of the control block itself, so the owner word is at offset 1
             // without the step back add_owner needs. c[1] is the block the cases call position 2.
             poke16(pc, c[1].segment * 16u + 1, c[0].owner);
         },
         {"SYSTEM", "CONFIG.SYS", "COMMAND.COM", "VAKO.COM", "LEDIG MINNE"}},
        {"a free block at position 2 is hidden",
         [](SimPc& pc) {
             std::vector<SimMcb> c = pc.mcb_chain();
             // Owner 0 marks a block as free.
             poke16(pc, c[1].segment * 16u + 1, 0);
         },
         {"SYSTEM", "CONFIG.SYS", "COMMAND.COM", "VAKO.COM", "LEDIG MINNE"}},
        {"a resident whose environment lies apart is one line; the gap is hidden",
         [](SimPc& pc) { pc.add_resident("C:\\UTIL\\TSR.COM", 0x40, 3); },
         {"SYSTEM", "CONFIG.SYS", "DOS/SHELL", "VAKO.COM", "TSR.COM", "LEDIG MINNE"}},
        {"names from paths",
         [](SimPc& pc) {
             add_owner(pc, 0x20, "c:\\util\\lower.com");
             add_owner(pc, 0x20, "D:PLAIN.EXE");
             add_owner(pc, 0x20, "BARE.COM");
             add_owner(pc, 0x20, "C:\\DOS\\A_LONG_NAME1.EXE");
             add_owner(pc, 0x20, "C:\\A B.COM");
             add_owner(pc, 0x20, "");
             add_owner(pc, 0x20, "C:\\#$%&'()!@_`{}~-.09AZ");
         },
         {"SYSTEM", "CONFIG.SYS", "DOS/SHELL", "VAKO.COM", "???", "PLAIN.EXE", "BARE.COM",
          "A_LONG_NAME1", "???", "???", "#$%&'()!@_`{", "LEDIG MINNE"}},
    };
    for (const Case& c : cases) {
        before_run = c.setup;
        show();
        EXPECT_EQ(names(), c.names) << c.what;
        // SYSTEM is the memory below the first control block.
        EXPECT_EQ(bytes_of("SYSTEM"), pc->first_mcb() * 16L) << c.what;
        EXPECT_EQ(bytes_of("LEDIG MINNE"), expected_free()) << c.what;
    }
}

TEST_F(MemoryOverviewTest, OwnerLinesAddUpAllTheirBlocks) {
    // Filled in when the setup runs inside show(), hence the capture by reference and the use only
    // after it.
    uint16_t tsr = 0;
    before_run = [&](SimPc& pc) { tsr = pc.add_resident("C:\\UTIL\\TSR.COM", 0x40, 3); };
    show();
    EXPECT_EQ(bytes_of("TSR.COM"), owner_bytes(tsr));
    EXPECT_EQ(bytes_of("DOS/SHELL"), owner_bytes(chain[1].owner));
    EXPECT_EQ(bytes_of("VAKO.COM"), owner_bytes(pc->launcher_psp()));
    // The menu program's own blocks get no line; expected_free() leaves them out of the used
    // memory too.
    for (const std::string& name : names()) EXPECT_NE(name, "VAKOMAIN.EXE");
}

TEST_F(MemoryOverviewTest, ShareBelowOnePercentIsShownApart) {
    before_run = [](SimPc& pc) {
        // One percent of 655360 is 6553.6 bytes. 2048 is about 0.3 %, and 6560 is the first whole
        // paragraph count above the limit, since 6544 falls short.
        add_owner(pc, 2048 / 16, "SMALL.COM");
        add_owner(pc, 6560 / 16, "ONE.COM");
        add_owner(pc, 65536 / 16, "TEN.COM");  // 10.0 %
    };
    show();
    for (const Line& l : lines()) {
        if (l.name == "SMALL.COM") EXPECT_EQ(l.share, "(<1%)");
        if (l.name == "ONE.COM") EXPECT_EQ(l.share, "( 1%)");
        if (l.name == "TEN.COM") EXPECT_EQ(l.share, "(10%)");
    }
    EXPECT_EQ(bytes_of("ONE.COM"), 6560);
    // Window row 2, left half: the whole line as written.
    ASSERT_EQ(pc->first_mcb(), 0x0A00);
    // 40960 of 655360 bytes is 6.25 %, shown as 6.
    EXPECT_EQ(snap_row("mem", 7).substr(5, 30), "  SYSTEM          40960  ( 6%)");
    EXPECT_EQ(snap_row("mem", 7)[40], '\xB3');  // the divider, window column 38
}

TEST_F(MemoryOverviewTest, MoreLinesThanFitKeepTheFreeMemoryLast) {
    before_run = [](SimPc& pc) {
        // With four lines before them and the free memory after, 30 owners make 35 lines for 27
        // places, so P22 to P29 are dropped.
        for (int i = 0; i < 30; i++) add_owner(pc, 0x20, "P" + std::to_string(i) + ".COM");
    };
    show();
    std::vector<std::string> shown = names();
    ASSERT_EQ(shown.size(), 27u);
    EXPECT_EQ(shown[25], "P21.COM");  // four made-up and machine lines, then P0..P21
    EXPECT_EQ(shown[26], "LEDIG MINNE");
}

TEST_F(MemoryOverviewTest, RefusedBelowDos3) {
    // DOS stores the program's path behind the environment only from version 3, so the names can't
    // be found in 2.11.
    options.dos_major = 2;
    options.dos_minor = 11;
    ASSERT_EQ(run("snap refused\nkey Esc\n",
                  [] {
                      start_menu();
                      memory_overview();
                  }),
              0);
    EXPECT_NE(snap_row("refused", 7).find(txt_mem_needs_dos3), std::string::npos);
    for (int y = 1; y <= 25; y++)
        EXPECT_EQ(snap_row("refused", y).find("MINNEOVERSIKT"), std::string::npos);
}

TEST(IsNameChar, AcceptsExactlyTheListedCodes) {
    std::string accepted;
    // The counter is an int because a uint8_t would never reach 256. Codes are tried in rising
    // order, so one string comparison catches both a missing and an extra character.
    for (int c = 0; c < 256; c++)
        if (is_name_char((uint8_t)c)) accepted += (char)c;
    EXPECT_EQ(accepted, "!#$%&'()-./0123456789@ABCDEFGHIJKLMNOPQRSTUVWXYZ_`{}~");
}

}  // namespace
