// A save never destroys the file it saves over, even when a menu file names a
// submenu by one of the names a save uses for its temporary files.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fuzz/harness/fixtures.h"
#include "fuzz/harness/folder.h"
#include "menu/core/launcher.h"
#include "menu/core/vakomain.h"
#include "pc/sim/sim.h"
#include "rt/system.h"
#include "texts/texts.h"

namespace {

TEST(TemporaryName, SubmenuNamedLikeATemporaryFileIsNotLost) {
    for (const char* name : {"VAKO0001.$$$", "VAKO0001.$$O"}) {
        SCOPED_TRACE(name);
        SimFolder folder;
        MenuFile main = empty_menu_image("H O V E D M E N Y");
        set_submenu(&main, 1, "Spill", name);
        folder.put("VAKO0000.VKO", menu_bytes(main));
        std::string sub = menu_bytes(empty_menu_image("SPILL"));
        folder.put(name, sub);

        SimOptions options;
        options.dir = folder.dir();
        SimPc pc(options);
        sim_install(&pc);
        std::string error;
        // Into the submenu, a new heading there, back, leave.
        ASSERT_TRUE(pc.load_script("key B\nkey F4\ntype NY\nkey Enter\nsnap box\nkey Esc\n"
                                   "key Esc\nkey AltX\n",
                                   &error))
            << error;
        CommBlock block;
        std::memset(&block, 0, sizeof block);
        std::memcpy(block.signature, comm_signature, sizeof block.signature);
        std::memcpy(block.menu_file, "VAKO0000.VKO", 13);
        pc.set_block(reinterpret_cast<const uint8_t*>(&block));
        rt_reset();
        vakomain_reset();
        EXPECT_EQ(sim_run(vakomain_main), 0);
        sim_install(nullptr);
        // The save is refused, with the message of a file that cannot be written.
        ASSERT_EQ(pc.snaps.size(), 1u);
        std::string box;
        for (size_t i = 0; i < pc.snaps[0].cells.size(); i += 2) box += (char)pc.snaps[0].cells[i];
        EXPECT_NE(box.find(std::string(txt_menu_open_write) + ".  Trykk ESC"), std::string::npos);

        FolderState after = folder.state();
        ASSERT_TRUE(after.count(name)) << "the submenu's file is gone";
        const std::string& now = after.at(name).bytes;
        ASSERT_EQ(now.size(), sub.size());
        EXPECT_EQ(now, sub);
    }
}

}  // namespace
