// The text mode VAKOINST chooses at start, its attributes, and where the
// dialog puts its pieces.
#include "config/launcher_config.h"
#include "config/vakoinst.h"
#include "config_fixture.h"

namespace {

class Screen : public ConfigRun {};

struct ModeCase {
    const char* what;
    Adapter adapter;
    int start_mode;
    // Both bits set mean a monochrome display; the test sets bit 5 alone for a colour one.
    bool mono_display;  // equipment word bits 4 and 5
    int mode;
    int fill_attr, input_attr;
};

// 40-column modes go to the 80-column mode of the same kind, 0 to 2 and 1 to 3, and text modes
// that are already 80 columns wide stay. A graphics mode says nothing about the display, so there
// the equipment word decides between 3 and 7.
TEST_F(Screen, ModeAndAttributesChosenAtStart) {
    const ModeCase cases[] = {
        {"40-column black and white", Adapter::vga, 0, false, 2, 0x70, 0x07},
        {"40-column colour", Adapter::vga, 1, false, 3, 0x17, 0x0F},
        {"80-column black and white kept", Adapter::vga, 2, false, 2, 0x70, 0x07},
        {"80-column colour kept", Adapter::vga, 3, false, 3, 0x17, 0x0F},
        {"monochrome kept", Adapter::mono, 7, true, 7, 0x70, 0x07},
        {"graphics on a colour display", Adapter::vga, 4, false, 3, 0x17, 0x0F},
        {"graphics with a monochrome display fitted", Adapter::vga, 4, true, 7, 0x70, 0x07},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.what);
        options.adapter = c.adapter;
        options.mode = c.start_mode;
        // Runs on the fresh PC ahead of the program. The equipment word lies low byte first at
        // 0x410 in the BIOS data area, and all its bits but the two display bits are kept.
        before_run = [&](SimPc& pc) {
            uint16_t equipment = (uint16_t)(pc.mem[0x410] | pc.mem[0x411] << 8);
            equipment = (uint16_t)((equipment & ~0x30) | (c.mono_display ? 0x30 : 0x20));
            pc.mem[0x410] = (uint8_t)equipment;
            pc.mem[0x411] = (uint8_t)(equipment >> 8);
        };
        // setup_screen alone is enough here, so the folder needs no files and the script no keys.
        run("", [] {
            vakoinst::setup_screen();
            return 0;
        });
        // The BIOS keeps the current video mode in this byte.
        EXPECT_EQ(pc->mem[0x449], c.mode);
        EXPECT_EQ(vakoinst::main_fill_attr, c.fill_attr);
        // A fill of 0x17 marks the colour set. In black and white and monochrome modes the frame
        // and error attributes all fall back to 0x70, black on light grey.
        EXPECT_EQ(vakoinst::main_frame_attr, c.fill_attr == 0x17 ? 0x1E : 0x70);
        EXPECT_EQ(vakoinst::error_fill_attr, c.fill_attr == 0x17 ? 0x4F : 0x70);
        EXPECT_EQ(vakoinst::error_frame_attr, c.fill_attr == 0x17 ? 0x4E : 0x70);
        EXPECT_EQ(vakoinst::input_attr, c.input_attr);
    }
}

struct Cell {
    const char* what;
    int x, y;  // absolute, 1-based
    char ch;
    int colour_attr, mono_attr;
};

// The dialog window's inside starts at column 6, row 4.
TEST_F(Screen, DialogLayout) {
    // The directory value starts at column 21 and its closing bracket stands at 61, which leaves
    // 40 columns for the text. The drive letter alone has the input attribute, as the dialog opens
    // on that field; the other values show in the fill attribute.
    const Cell cells[] = {
        {"title", 29, 3, 'K', 0x1E, 0x70},
        {"help text, first line", 12, 5, 'D', 0x17, 0x70},
        {"help text after the empty row", 12, 11, 'D', 0x17, 0x70},
        {"drive label", 20, 15, 'D', 0x1B, 0x70},
        {"drive bracket", 58, 15, '[', 0x1B, 0x70},
        {"drive letter, just entered", 59, 15, 'C', 0x0F, 0x07},
        {"drive colon", 60, 15, ':', 0x17, 0x70},
        {"directory label", 20, 16, 'K', 0x1B, 0x70},
        {"directory value", 21, 17, '\\', 0x17, 0x70},
        {"directory closing bracket", 61, 17, ']', 0x1B, 0x70},
        {"command label", 20, 18, 'D', 0x1B, 0x70},
        {"command value", 21, 19, 'C', 0x17, 0x70},
        {"ESC hint", 20, 21, 'T', 0x17, 0x70},
    };
    write_launcher();
    write_menu_program();
    for (int mode : {3, 7}) {
        SCOPED_TRACE(mode);
        // Mode 7 needs the monochrome adapter, so the two are set together.
        options.adapter = mode == 7 ? Adapter::mono : Adapter::vga;
        options.mode = mode;
        // The picture is taken before the Esc, while the dialog is still on the screen with its
        // default values.
        ASSERT_EQ(run("snap dialog\nkey Esc\n"), 0);
        for (const Cell& c : cells) {
            SCOPED_TRACE(c.what);
            auto [ch, attr] = snapped_cell("dialog", c.x, c.y);
            // The cell holds an unsigned byte, so the expected character is cast to match.
            EXPECT_EQ(ch, (uint8_t)c.ch);
            EXPECT_EQ(attr, mode == 3 ? c.colour_attr : c.mono_attr);
        }
    }
}

}  // namespace
