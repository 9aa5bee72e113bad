#include <cstring>
#include <string>

#include "sim_test.h"

namespace {

std::string environment_path(uint16_t psp) {
    uint16_t env = peek16(psp, 0x2C);
    uint16_t i = 1;
    while (peek8(env, (uint16_t)(i - 1)) || peek8(env, i)) i++;
    std::string path;
    for (uint16_t at = (uint16_t)(i + 3); peek8(env, at); at++) path += (char)peek8(env, at);
    return path;
}

std::string environment_text(uint16_t psp) {
    uint16_t env = peek16(psp, 0x2C);
    std::string text;
    for (uint16_t at = 0; at < 200; at++) text += (char)peek8(env, at);
    return text;
}

// Sizes plus headers plus the system area make 640 KB; the chain ends in 'Z'.
void expect_whole_chain(const SimPc& pc) {
    uint32_t paragraphs = pc.first_mcb();
    std::vector<SimMcb> chain = pc.mcb_chain();
    for (size_t i = 0; i < chain.size(); i++) {
        EXPECT_EQ(chain[i].segment, paragraphs) << "block " << i;
        EXPECT_EQ(chain[i].kind, i + 1 == chain.size() ? 'Z' : 'M') << "block " << i;
        paragraphs += chain[i].paragraphs + 1u;
    }
    EXPECT_EQ(paragraphs, 0xA000u);
}

TEST_F(SimTest, ChainIsLaidOutAsOnARealMachine) {
    expect_whole_chain(*pc);
    FarPtr lol = dos_list_of_lists();
    EXPECT_EQ(peek16(lol.seg, (uint16_t)(lol.off - 2)), pc->first_mcb());
    EXPECT_EQ(bios_memory_kb(), 640);

    std::vector<SimMcb> chain = pc->mcb_chain();
    ASSERT_GE(chain.size(), 7u);
    // CONFIG.SYS data, then the shell's PSP block and its environment.
    EXPECT_EQ(chain[0].owner, 0x0008);
    uint16_t shell = chain[1].owner;
    EXPECT_EQ(shell, chain[1].segment + 1);
    EXPECT_EQ(chain[2].owner, shell);
    EXPECT_EQ(peek16(shell, 0x2C), chain[2].segment + 1);
    EXPECT_NE(environment_text(shell).find("COMSPEC=C:\\COMMAND.COM"), std::string::npos);

    // The launcher's block lies in its memory and 0040:00F0 points to it.
    uint16_t launcher = pc->launcher_psp();
    FarPtr block = pc->block_address();
    EXPECT_EQ(peek16(0x40, 0xF0), block.off);
    EXPECT_EQ(peek16(0x40, 0xF2), block.seg);
    EXPECT_EQ(environment_path(launcher), "C:\\VAKO\\VAKO.COM");
    uint16_t launcher_mcb = (uint16_t)(launcher - 1);
    uint32_t start = launcher * 16u, end = (launcher + pc->mcb_chain()[4].paragraphs) * 16u;
    EXPECT_EQ(pc->mcb_chain()[4].segment, launcher_mcb);
    uint32_t at = block.seg * 16u + block.off;
    EXPECT_GE(at, start);
    EXPECT_LE(at + SimPc::block_size, end);

    // The running program: its PSP, the block below it is its own, its path.
    uint16_t psp = dos_psp();
    EXPECT_EQ(psp, pc->program_psp());
    EXPECT_EQ(peek16((uint16_t)(psp - 1), 1), psp);
    EXPECT_EQ(peek16(psp, 0x16), launcher);
    EXPECT_EQ(environment_path(psp), "C:\\VAKO\\VAKOMAIN.EXE");
    EXPECT_NE(environment_text(psp).find("COMSPEC=C:\\COMMAND.COM"), std::string::npos);
    EXPECT_EQ(chain.back().owner, 0);
}

TEST_F(SimTest, AllocationSplitsAndFreeingMerges) {
    std::vector<SimMcb> before = pc->mcb_chain();
    uint16_t largest = dos_largest_free();
    uint16_t a = dos_alloc(0x100), b = dos_alloc(0x200), c = dos_alloc(0x10);
    ASSERT_NE(a, 0);
    EXPECT_EQ(b, a + 0x101);
    EXPECT_EQ(c, b + 0x201);
    EXPECT_EQ(peek16((uint16_t)(a - 1), 1), dos_psp());
    EXPECT_EQ(peek16((uint16_t)(b - 1), 3), 0x200);
    EXPECT_EQ(dos_largest_free(), largest - 0x100 - 0x200 - 0x10 - 3);
    expect_whole_chain(*pc);

    // A freed block in the middle stays a hole, found first by a smaller request.
    dos_free(b);
    EXPECT_EQ(dos_alloc(0x80), b);
    dos_free(b);
    dos_free(a);  // merges with the free b
    EXPECT_EQ(pc->mcb_chain().size(), before.size() + 2);
    dos_free(c);  // and now everything with the free rest
    std::vector<SimMcb> after = pc->mcb_chain();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after.back().paragraphs, before.back().paragraphs);
    EXPECT_EQ(dos_alloc(0xFFFF), 0);
    dos_free(0x1234);  // not a block: refused, nothing changes
    EXPECT_EQ(pc->mcb_chain().size(), before.size());
}

int allocate_and_exit() {
    dos_alloc(0x40);
    dos_exit(9);
}

TEST_F(SimTest, AProgramsBlocksAreFreedWhenItEnds) {
    pc->end_program();
    std::vector<SimMcb> idle = pc->mcb_chain();
    EXPECT_EQ(dos_psp(), pc->launcher_psp());
    EXPECT_EQ(sim_run(allocate_and_exit), 9);
    std::vector<SimMcb> after = pc->mcb_chain();
    ASSERT_EQ(after.size(), idle.size());
    EXPECT_EQ(after.back().paragraphs, idle.back().paragraphs);
    EXPECT_EQ(pc->program_psp(), 0);
}

TEST_F(SimTest, ResidentProgramsCanLieApart) {
    pc->end_program();
    uint16_t other = pc->add_resident("C:\\DOS\\MOUSE.COM", 0x30);
    uint16_t tsr = pc->add_resident("C:\\UTIL\\TSR.COM", 0x40, 0x20);
    std::vector<SimMcb> chain = pc->mcb_chain();
    // MOUSE.COM's environment and program, then TSR's environment, a free gap,
    // TSR's program block and the free rest.
    size_t i = 0;
    while (i < chain.size() && chain[i].owner != other) i++;
    ASSERT_EQ(i + 6, chain.size());
    EXPECT_EQ(chain[i + 1].owner, other);
    EXPECT_EQ(chain[i + 1].segment + 1, other);
    EXPECT_EQ(chain[i + 1].paragraphs, 0x30);
    EXPECT_EQ(chain[i + 2].owner, tsr);
    EXPECT_EQ(peek16(tsr, 0x2C), chain[i + 2].segment + 1);
    EXPECT_EQ(chain[i + 3].owner, 0);
    EXPECT_EQ(chain[i + 3].paragraphs, 0x20);
    EXPECT_EQ(chain[i + 4].owner, tsr);
    EXPECT_EQ(chain[i + 4].segment + 1, tsr);
    EXPECT_EQ(chain[i + 4].paragraphs, 0x40);
    EXPECT_EQ(environment_path(tsr), "C:\\UTIL\\TSR.COM");
    // The next program is loaded first fit: its environment goes into the gap.
    pc->start_program();
    expect_whole_chain(*pc);
    chain = pc->mcb_chain();
    EXPECT_EQ(chain[i + 3].owner, dos_psp());
    EXPECT_EQ(chain[i + 4].owner, 0);
    EXPECT_EQ(peek16((uint16_t)(dos_psp() - 1), 1), dos_psp());
}

TEST_F(SimTest, BlockHelpersPlaceAndReadTheLaunchersBlock) {
    uint8_t block[SimPc::block_size];
    for (int i = 0; i < SimPc::block_size; i++) block[i] = (uint8_t)(i * 7);
    pc->clear_block_pointer();
    EXPECT_EQ(peek16(0x40, 0xF0), 0);
    EXPECT_EQ(peek16(0x40, 0xF2), 0);
    pc->set_block(block);
    FarPtr at{peek16(0x40, 0xF0), peek16(0x40, 0xF2)};
    uint8_t seen[SimPc::block_size];
    far_read(at, seen, sizeof seen);
    EXPECT_EQ(std::memcmp(seen, block, sizeof seen), 0);
    poke8(at.seg, (uint16_t)(at.off + 80), 0);
    pc->get_block(seen);
    EXPECT_EQ(seen[80], 0);
    EXPECT_EQ(seen[81], block[81]);
}

}  // namespace
