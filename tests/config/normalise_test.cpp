// The stored forms of what the user typed into the two path fields.
#include <gtest/gtest.h>

#include <string.h>

#include "config/launcher_config.h"

namespace {

struct Case {
    const char* typed;
    const char* stored;
};

TEST(NormaliseDirectory, StoredForms) {
    const Case cases[] = {
        {"vako\\", "\\VAKO"},
        {" v ak o \\ ", "\\VAKO"},
        {"", "\\"},
        {"\\", "\\"},
        {"\\\\", "\\"},
        {"\\a\\b\\", "\\A\\B"},
        {"d:\\vako", "\\D:\\VAKO"},
        {"\\tekst\\\\", "\\TEKST\\"},  // one trailing backslash only
        {"a\tb", "\\A\tB"},            // only blanks go
        {"\\s\x9b\x86k", "\\S\x9b\x86K"},  // code page 865 letters as typed
    };
    for (const Case& c : cases) {
        char text[42] = {};
        strcpy(text, c.typed);
        vakoinst::normalise_directory(text);
        EXPECT_STREQ(text, c.stored) << "typed \"" << c.typed << "\"";
    }
}

TEST(NormaliseCommandPath, StoredForms) {
    const Case cases[] = {
        {"d:\\dos\\command.com", "D:\\DOS\\COMMAND.COM"},
        {" command .com ", "COMMAND.COM"},
        {"c:\\dos\\", "C:\\DOS\\"},  // no backslash rules here
        {"", ""},
        {"c:\\\x91\x9b\\c.com", "C:\\\x91\x9b\\C.COM"},
    };
    for (const Case& c : cases) {
        char text[41] = {};
        strcpy(text, c.typed);
        vakoinst::normalise_command_path(text);
        EXPECT_STREQ(text, c.stored) << "typed \"" << c.typed << "\"";
    }
}

}  // namespace
