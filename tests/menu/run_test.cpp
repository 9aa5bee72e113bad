// F9: the memory overview below DOS 4, the system's report from DOS 4 on.
#include "tests/menu/menu_run.h"

using RunTest = MenuRun;

TEST_F(RunTest, MemoryReportByDosVersion) {
    struct Case {
        int major, minor;
        bool runs_mem;
    } cases[] = {{3, 30, false}, {4, 0, true}, {5, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.major);
        options.dos_major = c.major;
        options.dos_minor = c.minor;
        ASSERT_EQ(run("key F9\nsnap f9\nkey x\nsnap menu\nkey AltX\n"), 0);
        const SimSnap& s = snap("f9");
        if (c.runs_mem) {
            ASSERT_EQ(pc->commands.size(), 1u);
            EXPECT_EQ(pc->commands[0], "mem /c | more");
            EXPECT_EQ(row(s, 1).substr(0, 24), cp865("Utf\u00f8rer: \"mem /c | more\""));
        } else {
            EXPECT_TRUE(pc->commands.empty());
            EXPECT_NE(row(s, 5).find(" MINNEOVERSIKT "), std::string::npos);
        }
        // The menu comes back either way, its bar on A.
        const SimSnap& m = snap("menu");
        EXPECT_EQ(row(m, 5).substr(32, 17), "H O V E D M E N Y");
        EXPECT_EQ(attr(m, 8, 8), 0x0F);
    }
}
