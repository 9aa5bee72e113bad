// The checks before the dialog: the first failing one is the only one shown,
// and nothing is written.
#include <sys/stat.h>

#include "config_fixture.h"

namespace {

class Checks : public ConfigRun {};

struct Case {
    const char* what;
    size_t launcher_size;  // 0: no VAKO.COM
    bool read_only;
    bool menu_program;
    const char* message;
};

// Two rows set two faults at once and so fix the order: a missing launcher, and also a read-only
// one, is reported ahead of a missing menu program. 87 bytes is one too few, as the block runs
// from offset 5 through 87 and needs a file of 88.
TEST_F(Checks, FirstFailingCheckIsReported) {
    const Case cases[] = {
        {"both files missing", 0, false, false, "Finner ikke VAKO.COM i denne katalogen"},
        {"launcher missing", 0, false, true, "Finner ikke VAKO.COM i denne katalogen"},
        {"read-only before a missing menu program", 300, true, false,
         "VAKO.COM er skrivebeskyttet"},
        {"menu program missing", 300, false, false, "Finner ikke VAKOMAIN.EXE i denne katalogen"},
        {"launcher too short for the block", 87, false, true,
         "Denne VAKO.COM er ikke gyldig (for kort)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one folder, so a file left by the row before would hide a missing one.
        clear_folder();
        if (c.launcher_size) write_launcher(c.launcher_size);
        // Comes after the launcher is written and stamped, as the write needs a writable file.
        if (c.read_only) chmod(path("VAKO.COM").c_str(), 0444);
        if (c.menu_program) write_menu_program();

        ASSERT_EQ(run("snap box\nkey Enter x Esc\n"), 1);
        std::string box = snapped("box");
        EXPECT_NE(box.find(std::string(c.message) + ".  Trykk ESC"), std::string::npos) << box;
        EXPECT_EQ(box.find("KONFIGURASJON"), std::string::npos) << "no dialog";
        EXPECT_FALSE(line_starting("Konfigureringen avbrutt pga. feil.").empty()) << screen();
        if (c.launcher_size) EXPECT_EQ(file("VAKO.COM"), launcher_image(c.launcher_size));
    }
}

}  // namespace
