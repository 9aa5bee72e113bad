// The video set-up, the monochrome set of attributes and the colour dialog.
#include <cstring>

#include "menu/core/menu_state.h"
#include "menu/core/palette.h"
#include "menu/main/screen_setup.h"
#include "screen/utils.h"
#include "screen/video.h"
#include "tests/menu/menu_run.h"

using ColoursTest = MenuRun;

TEST_F(ColoursTest, TextModeDuringTheRunAndBackAtTheEnd) {
    struct Case {
        Adapter adapter;
        int mode, rows;
        bool mono_equipment;
        int run_mode, run_rows, saved, end_mode, end_rows;
    } cases[] = {
        {Adapter::vga, 0, 25, false, 2, 25, 0x000, 0, 25},
        {Adapter::vga, 1, 25, false, 3, 25, 0x001, 1, 25},
        {Adapter::vga, 3, 25, false, 3, 25, 0x003, 3, 25},
        {Adapter::vga, 3, 50, false, 3, 25, 0x103, 3, 50},
        {Adapter::ega, 3, 43, false, 3, 25, 0x103, 3, 43},
        {Adapter::vga, 2, 50, false, 2, 25, 0x102, 2, 50},
        {Adapter::mono, 7, 25, true, 7, 25, 0x007, 7, 25},
        {Adapter::cga, 3, 25, false, 3, 25, 0x003, 3, 25},
        {Adapter::vga, 0x13, 25, false, 3, 25, 0x013, 0x13, 25},
        {Adapter::vga, 0x13, 25, true, 7, 25, 0x013, 0x13, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " rows " << c.rows
                                        << (c.mono_equipment ? " mono display" : ""));
        options.adapter = c.adapter;
        options.mode = c.mode;
        options.rows = c.rows;
        before_run = [&](SimPc& pc) {
            uint16_t equipment = (uint16_t)(pc.mem[0x410] | pc.mem[0x411] << 8);
            equipment = (uint16_t)((equipment & ~0x30) | (c.mono_equipment ? 0x30 : 0x20));
            pc.mem[0x410] = (uint8_t)equipment;
            pc.mem[0x411] = (uint8_t)(equipment >> 8);
        };
        int run_mode = -1, run_rows = -1, saved = -1;
        ASSERT_EQ(run_body([&] {
                      init_screen();
                      run_mode = get_vid_mode();
                      run_rows = vid_rows();
                      saved = saved_mode;
                      restore_screen();
                  }),
                  0);
        EXPECT_EQ(run_mode, c.run_mode);
        EXPECT_EQ(run_rows, c.run_rows);
        EXPECT_EQ(saved, c.saved);
        EXPECT_EQ(pc->video_mode(), c.end_mode);
        EXPECT_EQ(pc->rows(), c.end_rows);
    }
}

// In modes 7 and 2 the menu shows grey on black and every dialog black on
// grey, whatever the file holds; the file's colours stay as they are.
TEST_F(ColoursTest, MonochromeSet) {
    for (int mode : {7, 2}) {
        SCOPED_TRACE(mode);
        options.adapter = mode == 7 ? Adapter::mono : Adapter::vga;
        options.mode = mode;
        MenuFile m = empty_menu();
        set_item(&m, 0, "Alfa");
        put_menu("VAKO0000.VKO", m);
        int16_t label = -1;
        ASSERT_EQ(run("snap menu\nkey F5\nsnap colours\nkey Enter\nkey AltX\n"), 0);
        const SimSnap& s = snap("menu");
        EXPECT_EQ(attr(s, 1, 1), 0x07);   // frame
        EXPECT_EQ(attr(s, 2, 2), 0x07);   // title line
        EXPECT_EQ(attr(s, 40, 5), 0x07);  // heading
        EXPECT_EQ(attr(s, 3, 8), 0x07);   // letter
        EXPECT_EQ(attr(s, 8, 8), 0x70);   // bar
        const SimSnap& d = snap("colours");
        EXPECT_EQ(attr(d, 20, 4), 0x70);
        EXPECT_EQ(attr(d, 30, 12), 0x70);
        ASSERT_EQ(run_body([&] {
                      init_screen();
                      apply_menu_colours();
                      label = label_attr;
                  }),
                  0);
        EXPECT_EQ(label, 0x70);
        MenuFile saved = read_menu("VAKO0000.VKO");
        EXPECT_EQ(+saved.frame_colour, 0x57);
        EXPECT_EQ(+saved.item_colour, 0x5F);
    }
}

TEST_F(ColoursTest, DialogBoundsAndEnter) {
    MenuFile m = empty_menu();
    m.frame_colour = 0xD7;  // blinking: the common background drops the bit
    put_menu("VAKO0000.VKO", m);
    std::string keys = "key F5\n";
    for (int i = 0; i < 9; i++) keys += "key Right\n";  // background 5 stops at 7
    keys += "key Down\n";
    for (int i = 0; i < 20; i++) keys += "key Right\n";  // frame 7 stops at 15
    keys += "key Down\n";
    for (int i = 0; i < 20; i++) keys += "key Left\n";  // top text 14 stops at 0
    keys +=
        "key Tab\nkey Down\nkey Down\nkey Down\nkey Down\nkey Left\nsnap dialog\nkey Enter\nkey "
        "AltX\n";
    ASSERT_EQ(run(keys), 0);
    MenuFile saved = read_menu("VAKO0000.VKO");
    EXPECT_EQ(+saved.frame_colour, 0x7F);
    EXPECT_EQ(+saved.topline_colour, 0x70);
    EXPECT_EQ(+saved.heading_colour, 0x7A);
    EXPECT_EQ(+saved.item_colour, 0x7E);
    // The marker stands under the chosen swatch of the items row.
    const SimSnap& d = snap("dialog");
    EXPECT_EQ(row(d, 20)[36], 0x18);
    // The preview: frame corner and the items' "A" in the working colours.
    EXPECT_EQ(attr(d, 47, 10), 0x7F);
    EXPECT_EQ(row(d, 15)[53], 'A');
    EXPECT_EQ(attr(d, 54, 15), 0x7E);
}

// Colours chosen reach submenus built later; ESC changes nothing.
TEST_F(ColoursTest, NewSubmenusTakeTheChosenColours) {
    struct Case {
        const char* keys;
        uint16_t frame;
    } cases[] = {{"key F5\nkey Right\nkey Enter\n", 0x67}, {"key F5\nkey Right\nkey Esc\n", 0x57}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        std::filesystem::remove(dir / "VAKO0001.VKO");
        MenuFile m = empty_menu();
        set_submenu(&m, 3, "Ny", "VAKO0001.VKO");
        put_menu("VAKO0000.VKO", m);
        std::string before = file("VAKO0000.VKO");
        ASSERT_EQ(run(std::string(c.keys) + "type d\nkey AltX\n"), 0);
        EXPECT_EQ(+read_menu("VAKO0001.VKO").frame_colour, c.frame);
        if (c.frame == 0x57) EXPECT_EQ(file("VAKO0000.VKO"), before);
    }
}

// After the menu ran a command itself, the dialogs take the colour values of
// the set-up again (the menu screen keeps grey), and new menus the defaults.
TEST_F(ColoursTest, SetUpAgainAfterACommandRunHere) {
    options.adapter = Adapter::mono;
    options.mode = 7;
    MenuFile m = empty_menu();
    set_submenu(&m, 3, "Ny", "VAKO0001.VKO");
    m.frame_colour = 0x17;
    put_menu("VAKO0000.VKO", m);
    ASSERT_EQ(run("key F9\nkey x\nsnap menu\nkey F5\nsnap colours\nkey Esc\ntype d\nkey AltX\n"),
              0);
    EXPECT_EQ(attr(snap("menu"), 1, 1), 0x07);
    EXPECT_EQ(attr(snap("colours"), 20, 4), 0x78);
    EXPECT_EQ(+read_menu("VAKO0001.VKO").frame_colour, 0x57);
}
