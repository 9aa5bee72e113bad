/*
 * Checks the runtime's random numbers, clock, delay and far heap against a simulated PC. Each test
 * begins with a new PC set to noon on 4 March 2000 and a reset runtime, and can call start again
 * to go on from another time. Expected values are fixed numbers, and the heap is judged by how the
 * amount of free memory changes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "pc/sim/sim.h"
#include "rt/clock.h"
#include "rt/heap.h"
#include "rt/random.h"
#include "rt/system.h"

namespace {

class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override { start("2000-03-04 12:00:00"); }
    // The PC is uninstalled while it still exists; the fixture destroys it afterwards.
    void TearDown() override { sim_install(nullptr); }
    // The order matters: the old PC is uninstalled before the assignment to pc destroys it, and
    // the runtime is reset only when the new one is in place.
    void start(const char* time) {
        sim_install(nullptr);
        SimOptions options;
        options.time = time;
        pc = std::make_unique<SimPc>(options);
        sim_install(pc.get());
        rt_reset();
    }
    std::unique_ptr<SimPc> pc;
};

}  // namespace

// From seed 1 the first step gives 1103527590, and divided by 65536 that is 16838. A reset runtime
// starts from the same seed, which is why the sequence needs no rt_srand first.
TEST_F(RuntimeTest, RandomIsTheFixedSequence) {
    // next = next * 1103515245 + 12345, result (next / 65536) % 32768.
    const int16_t from_one[] = {16838, 5758, 10113, 17515, 31051};
    for (int16_t want : from_one) EXPECT_EQ(want, rt_rand());
    rt_srand(1);
    EXPECT_EQ(16838, rt_rand());
    rt_srand(0);
    EXPECT_EQ(0, rt_rand());  // 12345 / 65536
    rt_srand(65535);
    for (int i = 0; i < 1000; i++) {
        int16_t r = rt_rand();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 32767);
    }
    rt_reset();
    EXPECT_EQ(16838, rt_rand());
}

// The last case is above 2147483647, so the seconds must be kept unsigned.
TEST_F(RuntimeTest, TimeIsSecondsSince1970) {
    struct Case {
        const char* time;
        uint32_t want;
    } cases[] = {
        {"1980-01-01 00:00:00", 315532800u},
        {"2000-03-04 12:00:00", 952171200u},  // after a leap day
        {"2024-02-29 23:59:59", 1709251199u},
        {"2099-12-31 23:59:59", 4102444799u},  // the last second DOS can tell
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        start(c.time);
        EXPECT_EQ(c.want, rt_time());
        EXPECT_EQ(c.want, (uint32_t)pc->start_seconds());
    }
}

TEST_F(RuntimeTest, DelayAdvancesTheClock) {
    uint32_t t0 = rt_time();
    uint64_t ms0 = pc->now_ms;
    rt_delay_ms(1500);
    EXPECT_EQ(ms0 + 1500, pc->now_ms);
    // The clock started on a whole second, so 1500 ms completes one more and leaves half a second
    // over.
    EXPECT_EQ(t0 + 1, rt_time());
    start("1999-12-31 23:59:59");
    rt_delay_ms(1000);
    EXPECT_EQ(946684800u, rt_time());  // over midnight and the year
}

TEST_F(RuntimeTest, FarHeap) {
    uint32_t free0 = rt_free_memory();
    // There must be room for the block of nearly 64 KB further down.
    ASSERT_GT(free0, 100000u);
    FarPtr a = rt_far_alloc(1000);
    ASSERT_NE(0, a.seg);
    EXPECT_EQ(0, a.off);
    // A request for 0 bytes still gives a block of its own, with a segment different from the
    // first.
    FarPtr b = rt_far_alloc(0);
    ASSERT_NE(0, b.seg);
    EXPECT_NE(a.seg, b.seg);
    EXPECT_LE(free0 - rt_free_memory(), 2048u);
    uint8_t data[3] = {1, 2, 3}, back[3] = {};
    // Offsets 997 to 999, which end exactly at the 1000 bytes asked for.
    far_write(FarPtr{999 - 2, a.seg}, data, 3);  // the block's last bytes
    far_read(FarPtr{997, a.seg}, back, 3);
    EXPECT_EQ(0, memcmp(data, back, 3));
    rt_far_free(b);
    rt_far_free(a);
    EXPECT_EQ(free0, rt_free_memory());
    rt_far_free(FarPtr{0, 0});  // a refused block is freed without harm
    EXPECT_EQ(free0, rt_free_memory());
    FarPtr big = rt_far_alloc(0xFFFF);
    ASSERT_NE(0, big.seg);
    // 65535 bytes round up to 4096 paragraphs of 16 bytes; with one for the header that is 4097,
    // or 65552 bytes.
    EXPECT_EQ(free0 - 4097u * 16, rt_free_memory());  // 4096 paragraphs and the header
    rt_far_free(big);
}
