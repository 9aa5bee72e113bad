// The F1 information box.
#include <cstring>

#include "edit_fixture.h"
#include "menu/info/info_box.h"
#include "screen/keyboard.h"
#include "texts/texts.h"

namespace {

// An alias in all but name: it adds nothing to EditTest and only gives these tests their own suite
// name.
class InfoBoxTest : public EditTest {};

TEST_F(InfoBoxTest, ShowsTextsInTheirColoursForTheMode) {
    struct Case {
        int mode;
        uint8_t fill, highlight;
    } cases[] = {
        {3, 0x2F, 0x2E},
        {7, 0x70, 0x70},
    };
    for (const Case& c : cases) {
        options.mode = c.mode;
        // Mode 7 is the monochrome text mode, so the adapter has to change with it. There fill and
        // highlight are both 0x70.
        options.adapter = c.mode == 7 ? Adapter::mono : Adapter::vga;
        ASSERT_EQ(run("snap info\nkey Esc\n",
                      [] {
                          start_menu();
                          show_info_box();
                      }),
                  0);
        // Inside the box: columns 11 to 70, rows 5 to 22.
        std::string product = std::string(txt_info_product) + " " + txt_version;
        size_t at = snap_row("info", 6).find(product);
        // The box is 60 columns wide inside and starts at string index 10, so a 20-character
        // product line begins at 10 + 30 - 10 = 30. That is screen column 31, hence the + 1 in the
        // attribute check.
        EXPECT_EQ(at, 10 + 30 - product.size() / 2);
        EXPECT_EQ(snap_attr("info", (int)at + 1, 6), c.highlight) << c.mode;
        EXPECT_NE(snap_row("info", 7).find(txt_info_history), std::string::npos);
        EXPECT_EQ(snap_attr("info", 40, 7), c.highlight);
        EXPECT_NE(snap_row("info", 9).find(txt_info_credits[0]), std::string::npos);
        EXPECT_NE(snap_row("info", 12).find(txt_info_credits[2]), std::string::npos);
        EXPECT_NE(snap_row("info", 16).find(txt_info_credits[6]), std::string::npos);
        EXPECT_EQ(snap_attr("info", 40, 9), c.fill);
        EXPECT_EQ(snap_row("info", 17).substr(10, 60), std::string(60, '\xC4'));
        for (int k = 0; k < 4; k++) {
            std::string help = std::string(txt_info_keys[k]) + txt_info_key_help[k];
            EXPECT_EQ(snap_row("info", 18 + k).substr(24, help.size()), help);
            // Strings count from 0 and window columns from 1 at screen column 11, so window column
            // 25 is screen column 35, index 34.
            EXPECT_EQ(snap_row("info", 18 + k)[34], '-');  // inside column 25
            EXPECT_EQ(snap_attr("info", 25, 18 + k), c.highlight);
            EXPECT_EQ(snap_attr("info", 36, 18 + k), c.fill);
        }
    }
}

TEST_F(InfoBoxTest, AnyKeyClosesTheBoxAndGoesNoFurther) {
    for (const char* k : {"F1", "Esc", "A", "Enter"}) {
        // Static, because the body captures nothing and still has to hand its results out.
        static std::vector<uint8_t> before;
        static int next;
        ASSERT_EQ(run(std::string("key ") + k + "\nkey F9\n",
                      [] {
                          start_menu();
                          before = sim_current()->screen_cells();
                          show_info_box();
                          next = get_key();
                      }),
                  0);
        // F9 has scan code 67 and arrives negated. Had the box left its own key unread, next would
        // hold that one instead.
        EXPECT_EQ(next, -67) << k;
        EXPECT_EQ(pc->screen_cells(), before) << k;
    }
}

// Needs no program run: a text wider than the 60 inner columns would not fit on its row.
TEST(InfoTexts, FitTheBox) {
    EXPECT_LE(std::strlen(txt_info_history), 60u);
    EXPECT_EQ(txt_info_history[0], '[');
    EXPECT_EQ(txt_info_history[std::strlen(txt_info_history) - 1], ']');
    for (int i = 0; i < 7; i++)
        EXPECT_LE(std::strlen(txt_info_credits[i]), 60u) << txt_info_credits[i];
}

}  // namespace
