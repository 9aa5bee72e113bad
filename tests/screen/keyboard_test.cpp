#include <string>
#include <vector>

#include "screen/keyboard.h"
#include "key_feeder.h"
#include "screen_test.h"

namespace {

// What the program under sim_run saw; sim_run takes plain functions.
struct Seen {
    std::vector<int16_t> keys;      // returned by get_key, in order
    std::vector<int> hooks;         // function-key hooks run, by number
    std::vector<int16_t> filtered;  // keys the filter was given
    int idle_calls;
    int gets;  // how many get_key calls to make
} seen;

template <int N>
void fkey_hook() {
    seen.hooks.push_back(N);
}
void (*const hooks[11])() = {nullptr,      fkey_hook<1>, fkey_hook<2>, fkey_hook<3>,
                             fkey_hook<4>, fkey_hook<5>, fkey_hook<6>, fkey_hook<7>,
                             fkey_hook<8>, fkey_hook<9>, fkey_hook<10>};

void idle_hook() { seen.idle_calls++; }

// Remaps x to F5 and swallows F10.
int16_t remapping_filter(int16_t key) {
    seen.filtered.push_back(key);
    if (key == 'x') return KEY_F5;
    if (key == KEY_F10) return 0;
    return key;
}

int16_t swallow_all(int16_t key) {
    seen.filtered.push_back(key);
    return 0;
}

int read_keys() {
    for (int i = 0; i < seen.gets; i++) seen.keys.push_back(get_key());
    return 0;
}

}  // namespace

class KeyboardTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        seen = Seen();
    }
    // Runs get_key once for every key name given, feeding them one by one.
    int read(const std::string& keys, int gets, int empty_polls = 0) {
        KeyFeeder feeder(pc.get(), keys);
        feeder.empty_polls = empty_polls;
        seen.gets = gets;
        return sim_run(read_keys);
    }
};

TEST_F(KeyboardTest, KeyCodes) {
    struct Case {
        uint16_t word;
        int16_t want;
    } cases[] = {
        {0x4800, -72},   // Up
        {0x3B00, -59},   // F1
        {0x2D00, -45},   // Alt+X
        {0x0F00, -15},   // Shift+Tab
        {0x8500, -133},  // F11
        {0x1E61, 97},    // a
        {0x009B, 155},   // the Norwegian letter, code page 865
        {0x1C0D, 13},    // Enter
        {0x0000, 0},     // Ctrl-Break, no filter
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "word " << c.word);
        seen = Seen();
        pc->push_key(c.word);
        seen.gets = 1;
        ASSERT_EQ(0, sim_run(read_keys));
        ASSERT_EQ(1u, seen.keys.size());
        EXPECT_EQ(c.want, seen.keys[0]);
    }
}

TEST_F(KeyboardTest, FunctionKeyHooksRunAndTheKeyIsStillReturned) {
    for (int n = 1; n <= 10; n++) set_fkey_hook((int16_t)n, hooks[n]);
    clr_fkey_hook(3);
    EXPECT_EQ(0, read("F5 F1 F10 F3 F11 AltX Up a", 8));
    // F3's hook is cleared; nothing but F1..F10 reaches a hook.
    EXPECT_EQ((std::vector<int16_t>{-63, -59, -68, -61, -133, -45, -72, 'a'}), seen.keys);
    EXPECT_EQ((std::vector<int>{5, 1, 10}), seen.hooks);
}

TEST_F(KeyboardTest, ClearedHookCanBeInstalledAgain) {
    set_fkey_hook(3, hooks[4]);
    clr_fkey_hook(3);
    set_fkey_hook(3, hooks[3]);  // replaces the stored address
    EXPECT_EQ(0, read("F3", 1));
    EXPECT_EQ((std::vector<int>{3}), seen.hooks);
}

TEST_F(KeyboardTest, FilterRunsBeforeTheFunctionKeyHooks) {
    set_fkey_hook(5, hooks[5]);
    set_fkey_hook(10, hooks[10]);
    set_key_filter(remapping_filter);
    EXPECT_EQ(0, read("x F10 b", 2));
    // x became F5 and ran its hook; F10 was swallowed before its hook saw it.
    EXPECT_EQ((std::vector<int16_t>{-63, 'b'}), seen.keys);
    EXPECT_EQ((std::vector<int>{5}), seen.hooks);
    EXPECT_EQ((std::vector<int16_t>{'x', -68, 'b'}), seen.filtered);
    clr_key_filter();
    seen = Seen();
    EXPECT_EQ(0, read("x", 1));
    EXPECT_EQ((std::vector<int16_t>{'x'}), seen.keys);
    EXPECT_TRUE(seen.filtered.empty());
}

TEST_F(KeyboardTest, CtrlBreakFlagIsClearedAfterEachKey) {
    pc->push_key(0x1E61);
    poke8(0x40, 0x71, 0x81);
    seen.gets = 1;
    ASSERT_EQ(0, sim_run(read_keys));
    EXPECT_EQ(0x01, peek8(0x40, 0x71));  // only bit 7
    // A filter that swallows the break code discards it like any key.
    set_key_filter(swallow_all);
    poke8(0x40, 0x71, 0x80);
    EXPECT_EQ(124, read("Break", 1));
    EXPECT_EQ((std::vector<int16_t>{0}), seen.filtered);
}

TEST_F(KeyboardTest, IdleHookRunsWhileWaitingAndOnlyWhenEnabled) {
    set_idle_hook(idle_hook);
    int polls = 0;
    pc->on_key_wait = [&](bool) {
        if (++polls == 5) pc->push_key(0x1E61);
    };
    long idle_before = pc->idle_calls;
    seen.gets = 1;
    ASSERT_EQ(0, sim_run(read_keys));
    EXPECT_EQ(4, seen.idle_calls);               // one per empty poll
    EXPECT_LE(idle_before + 5, pc->idle_calls);  // the DOS idle call on every pass

    clr_idle_hook();
    seen.idle_calls = 0;
    polls = 0;
    ASSERT_EQ(0, sim_run(read_keys));
    EXPECT_EQ(0, seen.idle_calls);
    set_idle_hook(idle_hook);  // the address stays until replaced
    polls = 0;
    ASSERT_EQ(0, sim_run(read_keys));
    EXPECT_EQ(4, seen.idle_calls);
    pc->on_key_wait = nullptr;
}

TEST_F(KeyboardTest, FilterSwallowingEverythingWaitsForEver) {
    set_idle_hook(idle_hook);
    set_key_filter(swallow_all);
    // The keys ran out while get_key still waited.
    EXPECT_EQ(124, read("a Enter Esc F1", 1, 2));
    EXPECT_TRUE(seen.keys.empty());
    EXPECT_EQ(4u, seen.filtered.size());
    EXPECT_EQ(5 * 2, seen.idle_calls);  // two empty polls before each key and before the end
}
