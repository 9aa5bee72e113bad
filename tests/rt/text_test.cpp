// The bounded copy and the number parsing of rt/text, the two that the
// programs feed with outside text (menu files, the launcher's block, typed
// fields).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "rt/text.h"

TEST(Text, BoundedCopyEndsWithNulAndNeverPassesItsBuffer) {
    struct Case {
        uint16_t size;
        const char* src;
        const char* want;
    } cases[] = {
        {6, "abc", "abc"},    {4, "abc", "abc"},  // just room for the text and its NUL
        {3, "abc", "ab"},                         // a text of the buffer's size is cut by one
        {3, "abcdefg", "ab"}, {1, "abc", ""},    {5, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + " \"" + c.src + "\"");
        char buf[16];
        std::memset(buf, '~', sizeof buf);
        rt_strcpy_bounded(buf, c.size, c.src);
        EXPECT_STREQ(buf, c.want);
        for (size_t i = c.size; i < sizeof buf; i++) EXPECT_EQ(buf[i], '~') << "byte " << i;
    }
    char untouched = '~';
    rt_strcpy_bounded(&untouched, 0, "abc");  // no room at all: nothing written
    EXPECT_EQ(untouched, '~');
}

TEST(Text, AtoiReadsBlanksSignAndEveryDigit) {
    struct Case {
        const char* text;
        int16_t want;
    } cases[] = {
        {"0", 0},
        {"1234567890", 32767},  // held at the largest 16-bit value
        {"9", 9},
        {"  19", 19},
        {"-90", -90},
        {"+789x5", 789},  // digits up to the first other character
        {"", 0},
        {"x9", 0},
        {"- 9", 0},
        {"999", 999},
        {"-99999", -32767},
    };
    for (const Case& c : cases) EXPECT_EQ(rt_atoi(c.text), c.want) << '"' << c.text << '"';
}
