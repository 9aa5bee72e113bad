// The stored forms of what the user typed into the two path fields.
#include <gtest/gtest.h>

#include <string.h>

#include "config/launcher_config.h"
#include "tests/support/guard_pages.h"

namespace {

struct Case {
    const char* typed;
    const char* stored;
};

// Each text in a field of size bytes with a guard page right before it and
// then right after it: a look before the first byte (an empty text has no
// last character) or past the field faults in the plain build too.
template <typename Normalise>
void check_forms(const Case* cases, size_t count, size_t size, Normalise normalise) {
    for (GuardedBytes::Edge edge : {GuardedBytes::Edge::before, GuardedBytes::Edge::after}) {
        for (size_t i = 0; i < count; i++) {
            const Case& c = cases[i];
            GuardedBytes field(size, edge);
            char* text = field.data();
            memset(text, 0, size);
            strcpy(text, c.typed);
            normalise(text);
            EXPECT_STREQ(text, c.stored) << "typed \"" << c.typed << "\"";
        }
    }
}

TEST(NormaliseDirectory, StoredForms) {
    const Case cases[] = {
        {"vako\\", "\\VAKO"},
        {" v ak o \\ ", "\\VAKO"},
        {"", "\\"},
        {"\\", "\\"},
        {"\\\\", "\\"},
        {"\\a\\b\\", "\\A\\B"},
        {"d:\\vako", "\\D:\\VAKO"},
        {"\\tekst\\\\", "\\TEKST\\"},      // one trailing backslash only
        {"a\tb", "\\A\tB"},                // only blanks go
        {"\\s\x9b\x86k", "\\S\x9b\x86K"},  // code page 865 letters as typed
    };
    check_forms(cases, sizeof cases / sizeof cases[0], 42, vakoinst::normalise_directory);
}

TEST(NormaliseCommandPath, StoredForms) {
    const Case cases[] = {
        {"d:\\dos\\command.com", "D:\\DOS\\COMMAND.COM"},
        {" command .com ", "COMMAND.COM"},
        {"c:\\dos\\", "C:\\DOS\\"},  // no backslash rules here
        {"", ""},
        {"c:\\\x91\x9b\\c.com", "C:\\\x91\x9b\\C.COM"},
    };
    check_forms(cases, sizeof cases / sizeof cases[0], 41, vakoinst::normalise_command_path);
}

}  // namespace
