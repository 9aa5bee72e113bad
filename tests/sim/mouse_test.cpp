// The simulated mouse driver: interrupt 33h in text cells, its pointer drawn
// into video memory as a DOS driver draws it.
#include "tests/sim/sim_test.h"

namespace {

using MouseTest = SimTest;

uint16_t cell(int x, int y) { return peek16(0xB800, (uint16_t)(((y - 1) * 80 + x - 1) * 2)); }

TEST_F(MouseTest, NothingAnswersBeforeTheResetOrWithoutADriver) {
    pc->mouse_event(10, 5, 0);
    MouseState at;
    EXPECT_EQ(mouse_presses(0, &at), 0);  // not yet found
    mouse_show();
    EXPECT_EQ(cell(41, 13), 0x0720);

    SimOptions none;
    none.mouse = MouseDriver::none;
    boot(none);
    EXPECT_EQ(mouse_reset(), 0);
    pc->mouse_event(10, 5, 0);
    mouse_show();
    EXPECT_EQ(mouse_presses(0, &at), 0);
    EXPECT_EQ(pc->screen_cells(), SimPc(none).screen_cells());
}

TEST_F(MouseTest, PointerIsTheCellInvertedAndGoesWithItsShowCount) {
    poke16(0xB800, (uint16_t)((4 * 80 + 9) * 2), 0x9E41);  // (10,5): 'A', blinking yellow on blue
    ASSERT_EQ(mouse_reset(), 2);
    pc->mouse_event(10, 5, 0);
    EXPECT_EQ(cell(10, 5), 0x9E41);  // hidden after the reset
    mouse_show();
    EXPECT_EQ(cell(10, 5), 0x6141);  // (9E41h & 77FFh) ^ 7700h
    mouse_hide();
    mouse_hide();
    EXPECT_EQ(cell(10, 5), 0x9E41);
    mouse_show();
    EXPECT_EQ(cell(10, 5), 0x9E41);  // two hides want two shows
    mouse_show();
    pc->mouse_event(1, 1, 1);  // moves with the click
    EXPECT_EQ(cell(10, 5), 0x9E41);
    EXPECT_EQ(cell(1, 1), 0x7020);
    // A write under the shown pointer is lost when it goes: how a missed hide
    // shows in a screen dump.
    poke16(0xB800, 0, 0x0742);
    mouse_hide();
    EXPECT_EQ(cell(1, 1), 0x0720);
}

TEST_F(MouseTest, PressesAreCountedPerButtonAndClearedByTheRead) {
    ASSERT_EQ(mouse_reset(), 2);
    pc->mouse_event(3, 4, 0);
    pc->mouse_event(200, 0, 0);  // clamped to the screen
    pc->mouse_event(7, 8, 1);
    MouseState at;
    EXPECT_EQ(mouse_presses(0, &at), 2);
    EXPECT_EQ(at.col, 79);
    EXPECT_EQ(at.row, 0);
    EXPECT_EQ(mouse_presses(0, &at), 0);
    EXPECT_EQ(mouse_releases(1, &at), 1);
    EXPECT_EQ(at.col, 6);
    EXPECT_EQ(at.row, 7);
    EXPECT_EQ(mouse_presses(1, &at), 1);
    mouse_status(&at);
    EXPECT_EQ(at.buttons, 0);  // a click is down and up again
    EXPECT_EQ(at.col, 6);
    ASSERT_EQ(mouse_reset(), 2);
    EXPECT_EQ(mouse_releases(0, &at), 0);
}

TEST_F(MouseTest, AHostPointerIsNotDrawn) {
    SimOptions host;
    host.mouse = MouseDriver::host;
    boot(host);
    ASSERT_EQ(mouse_reset(), 2);
    mouse_show();
    pc->mouse_event(10, 5, 0);
    EXPECT_EQ(cell(10, 5), 0x0720);
    MouseState at;
    EXPECT_EQ(mouse_presses(0, &at), 1);
}

TEST_F(MouseTest, ScriptClicksComeOneAPollInOrder) {
    std::string error;
    ASSERT_TRUE(pc->load_script("click 5 6\nrclick 7 8\nkey Enter\n", &error)) << error;
    ASSERT_EQ(mouse_reset(), 2);
    MouseState at;
    EXPECT_FALSE(bios_key_ready());
    EXPECT_EQ(mouse_presses(0, &at), 1);
    EXPECT_EQ(at.col, 4);
    EXPECT_EQ(at.row, 5);
    EXPECT_EQ(mouse_presses(1, &at), 0);
    EXPECT_FALSE(bios_key_ready());
    EXPECT_EQ(mouse_presses(1, &at), 1);
    EXPECT_EQ(at.row, 7);
    EXPECT_TRUE(bios_key_ready());
}

}  // namespace
