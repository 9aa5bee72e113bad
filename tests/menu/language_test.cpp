// The language the menu program takes from LANG in its environment, as a DOS
// user sets it, and the Linux forms of the texts that name DOS things.
#include "tests/menu/menu_run.h"
#include "texts/texts.h"

using LanguageTest = MenuRun;

TEST_F(LanguageTest, LangInTheEnvironmentChoosesTheTexts) {
    struct Case {
        const char* variable;  // nullptr: no LANG at all
        bool english;
    } cases[] = {
        {"LANG=EN", true},       {"LANG=en", true},   {"LANG=En_US", true}, {"LANG=EN-GB", true},
        {"LANG=en.UTF-8", true}, {nullptr, false},    {"LANG=", false},     {"LANG=NO", false},
        {"LANG=nb_NO", false},   {"LANG=ENG", false}, {"LANG=E", false},    {"LANG=DE", false},
        {"LANGUAGE=EN", false},  {"XLANG=EN", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variable ? c.variable : "no LANG");
        options.environment.clear();
        if (c.variable) options.environment.push_back(c.variable);
        // A new main menu each time: a menu file keeps the heading it was made with.
        std::filesystem::remove(path("VAKO0000.VKO"));
        ASSERT_EQ(run("snap menu\nkey AltX\n"), 0);
        EXPECT_EQ(row(snap("menu"), 23).substr(1, 15),
                  c.english ? "F1 Info        " : "F1 Informasjon ");
        EXPECT_EQ(row(snap("menu"), 5).substr(32, 17),
                  c.english ? "M A I N   M E N U" : "H O V E D M E N Y");
        EXPECT_EQ(row(1).substr(0, 10), c.english ? "Type VAKO " : "Skriv VAKO");
    }
    // A menu's own data is never translated: the heading an English run gave
    // the new main menu stays when the menu is shown in Norwegian.
    std::filesystem::remove(path("VAKO0000.VKO"));
    options.environment = {"LANG=EN"};
    ASSERT_EQ(run("key AltX\n"), 0);
    options.environment.clear();
    ASSERT_EQ(run("snap menu\nkey AltX\n"), 0);
    EXPECT_EQ(row(snap("menu"), 5).substr(32, 17), "M A I N   M E N U");
    EXPECT_EQ(row(snap("menu"), 23).substr(1, 15), "F1 Informasjon ");
}

// vako's texts: F9 runs and names free, F10's label names a shell, the closing
// line names vako; in each language, and only when asked for.
TEST_F(LanguageTest, LinuxFormsNameWhatRunsOnLinux) {
    struct Restore {
        ~Restore() { texts_linux_forms = false; }
    } restore;
    struct Case {
        const char* lang;
        const char* running;
        const char* f10;
        const char* closing;
    } cases[] = {
        {"LANG=NO", "Utf\u00f8rer: \"free -h\"", "F10 Skall    ", "Skriv vako og trykk"},
        {"LANG=EN", "Running: \"free -h\"", "F10 Shell    ", "Type vako and press"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        options.environment = {c.lang};
        texts_linux_forms = true;
        ASSERT_EQ(run("key F9\nsnap f9\nkey x\nsnap menu\nkey AltX\n"), 0);
        ASSERT_EQ(pc->commands.size(), 1u);
        EXPECT_EQ(pc->commands[0], "free -h");
        std::string running = cp865(c.running);
        EXPECT_EQ(row(snap("f9"), 1).substr(0, running.size()), running);
        EXPECT_EQ(row(snap("menu"), 23).substr(65, 13), c.f10);
        EXPECT_EQ(row(1).substr(0, 19), c.closing);
    }
    // The DOS forms again once the flag is off: what a scenario shows.
    texts_linux_forms = false;
    options.environment.clear();
    ASSERT_EQ(run("snap menu\nkey AltX\n"), 0);
    EXPECT_EQ(row(snap("menu"), 23).substr(65, 13), "F10 DOS-skall");
}
