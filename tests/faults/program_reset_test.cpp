// A run can stop anywhere (a fault, the key script running out); the next run
// in the same process must still start fresh. Each program's one reset covers
// its own value, the screen library and the run-time.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "config/launcher_config.h"
#include "config/vakoinst.h"
#include "menu/core/menu_state.h"
#include "menu/main/vakomain.h"
#include "pc/sim/sim.h"
#include "rt/random.h"
#include "screen/utils.h"

namespace {

template <typename T>
bool all_zero(const T& value) {
    T zero;
    std::memset(&zero, 0, sizeof zero);
    return std::memcmp(&value, &zero, sizeof value) == 0;
}

struct ResetCase {
    const char* name;
    void (*dirty_program)();
    void (*reset)();
    bool (*program_is_fresh)();
};

const ResetCase reset_cases[] = {
    {"vakomain",
     [] {
         comm.wait_for_key = 1;
         menu.items[3].text[0] = 'X';
         clock_drawn = 1;
         menu_program.memory_table[99].kind = 'Z';
     },
     vakomain_reset, [] { return all_zero(menu_program); }},
    {"vakoinst",
     [] {
         vakoinst::config_failed = 1;
         vakoinst::launcher_config.menu_directory[0] = 'C';
     },
     vakoinst::vakoinst_reset, [] { return all_zero(vakoinst::config_program); }},
};

void PrintTo(const ResetCase& c, std::ostream* os) { *os << c.name; }

class ProgramReset : public ::testing::TestWithParam<ResetCase> {};

}  // namespace

TEST_P(ProgramReset, PutsTheProgramTheScreenAndTheRunTimeBack) {
    const ResetCase& c = GetParam();
    SimPc pc{SimOptions()};
    sim_install(&pc);
    c.reset();
    int16_t first_draw = rt_rand();
    c.reset();

    c.dirty_program();
    rt_srand(777);
    cursor_off();
    c.reset();

    EXPECT_TRUE(c.program_is_fresh());
    EXPECT_EQ(first_draw, rt_rand());
    EXPECT_EQ(1, cursor_shown());
    sim_install(nullptr);
}

INSTANTIATE_TEST_SUITE_P(EachProgram, ProgramReset, ::testing::ValuesIn(reset_cases),
                         [](const auto& info) { return std::string(info.param.name); });
