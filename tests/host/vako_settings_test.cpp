// vako's host side: the system-wide settings and the "~" of a directory field.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "host/vako/system_settings.h"
#include "host/vako/work_folder.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(SystemSettings, ReadsWhatItKnowsAndRefusesTheRest) {
    struct Case {
        const char* text;
        bool ok;
        LockedFor locked;
        const char* menus;
        const char* error;  // part of the message
    } cases[] = {
        {"", true, LockedFor::nobody, "", ""},
        {"# a comment\n\n  locked = yes  # all of them\nmenus=/srv/vako\n", true,
         LockedFor::everyone, "/srv/vako", ""},
        {"locked = login\r\n", true, LockedFor::logins, "", ""},
        {"locked = yes\nlocked = no\n", true, LockedFor::nobody, "", ""},
        // A lock that is mistyped must not leave the menus open unnoticed.
        {"locked = Yes\n", false, LockedFor::nobody, "", "line 1: locked is no, yes or login"},
        {"locked\n", false, LockedFor::nobody, "", "line 1"},
        {"\nmenus = srv/vako\n", false, LockedFor::nobody, "", "line 2: menus wants an absolute"},
        {"lock = yes\n", false, LockedFor::nobody, "", "unknown setting \"lock\""},
    };
    for (const Case& c : cases) {
        SystemSettings s;
        std::string error;
        EXPECT_EQ(parse_system_settings(c.text, &s, &error), c.ok) << c.text;
        if (!c.ok) {
            EXPECT_NE(error.find(c.error), std::string::npos) << c.text << ": " << error;
            // After a refusal the contents of s are not checked, so locked and menus in those
            // cases are only fillers.
            continue;
        }
        EXPECT_EQ(s.locked, c.locked) << c.text;
        EXPECT_EQ(s.menus, c.menus) << c.text;
    }
    SystemSettings none;
    std::string error;
    // A file that does not exist is no error: the call succeeds and nobody is locked out.
    EXPECT_TRUE(read_system_settings("/nonexistent/vako.conf", &none, &error)) << error;
    EXPECT_EQ(none.locked, LockedFor::nobody);
    // Anything else under the name that cannot be read stops vako.
    EXPECT_FALSE(read_system_settings("/", &none, &error));
    // The root directory exists but cannot be read as a file, and that holds for root too, where a
    // test built on file permissions would not.
    EXPECT_NE(error.find("cannot read /"), std::string::npos) << error;
}

TEST(WorkFolder, TildeIsHomeAsADrivesRoot) {
    TempFolder folder("vako-home");
    const std::string home = folder.path();
    // Real folders are needed because the typed name is matched to the one on disk without regard
    // to case: PROSJEKT\gammel has to come back as Prosjekt/Gammel. The parent comes first, as
    // mkdir makes one level at a time.
    ASSERT_EQ(mkdir((home + "/Prosjekt").c_str(), 0700), 0);
    ASSERT_EQ(mkdir((home + "/Prosjekt/Gammel").c_str(), 0700), 0);
    struct Case {
        const char* directory;
        std::string home;
        // Whether the field is a "~" path at all. True with an empty host means that it is one but
        // leads to no folder, which differs from false, where the text is not a "~" path.
        bool taken;
        std::string host;
    } cases[] = {
        {"~", home, true, home},
        {"~\\", home, true, home},
        {"~\\PROSJEKT\\gammel\\", home, true, home + "/Prosjekt/Gammel"},
        {"~/Prosjekt//Gammel", home + "/", true, home + "/Prosjekt/Gammel"},
        {"~\\..\\..\\Prosjekt", home, true, home + "/Prosjekt"},  // never above home
        {"~\\Prosjekt", "", true, ""},  // no home: no folder, nothing runs
        {"~\\Prosjekt", home + "/borte", true, ""},
        {"~kari", home, false, ""},  // a name that starts with ~
        {"\\~", home, false, ""},
        {"", home, false, ""},
    };
    for (const Case& c : cases) {
        // A value that no case expects, so an empty host must have been written by the call.
        std::string host = "unset";
        EXPECT_EQ(home_relative(c.directory, c.home, &host), c.taken) << c.directory;
        // For a path that is not taken, host is left unchecked, and callers should not rely on it.
        if (c.taken) EXPECT_EQ(host, c.host) << c.directory;
    }
}

}  // namespace
