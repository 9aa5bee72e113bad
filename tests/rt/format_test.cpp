/*
 * Checks rt_vformat and rt_format against tables of formats and the text each should give. The
 * helper fmt formats into a buffer filled with a marker character and reports a failure if a byte
 * past the given size changed or the closing NUL is missing. The tables call fmt while they are
 * being built, so those failures appear before the first result is compared.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "rt/format.h"

namespace {

// size is what the formatter is told and may be smaller than the real buffer, but must not be more
// than its 128 bytes. The text is taken by the returned length and not up to the NUL, so a wrong
// length shows up as a wrong text.
std::string fmt(uint16_t size, const char* f, ...) {
    char buf[128];
    memset(buf, '~', sizeof buf);
    va_list args;
    va_start(args, f);
    uint16_t n = rt_vformat(buf, size, f, args);
    va_end(args);
    std::string out(buf, n);
    // Never a byte past the buffer; the NUL right after the text.
    for (size_t i = size; i < sizeof buf; i++)
        if (buf[i] != '~') ADD_FAILURE() << "byte " << i << " written past a buffer of " << size;
    // With size 0 there is no room for a NUL, so none is looked for.
    if (size && buf[n] != 0) ADD_FAILURE() << "no NUL after the text";
    return out;
}

}  // namespace

// The less obvious rules: zeros go between the sign and the digits, so -42 in %05d is -0042. A
// precision switches zero filling off, so 7 in %06.3d is three blanks and 007. Precision 0 prints
// nothing for the value 0. A negative width given through * means left-justified, and a negative
// precision means none at all.
TEST(Format, Conversions) {
    struct Case {
        std::string got;
        const char* want;
    } cases[] = {
        {fmt(100, "%d|%i|%u", -42, 17, 40000u), "-42|17|40000"},
        {fmt(100, "%d", (int)INT32_MIN), "-2147483648"},
        {fmt(100, "%u", 4294967295u), "4294967295"},
        {fmt(100, "%x|%X|%x", 0xBEEFu, 0xBEEFu, 0u), "beef|BEEF|0"},
        {fmt(100, "%x", (unsigned)(int16_t)-1), "ffffffff"},
        {fmt(100, "%ld|%lu|%li", -70000L, 3000000000UL, 123456L), "-70000|3000000000|123456"},
        {fmt(100, "%lx", 0x12345678UL), "12345678"},
        {fmt(100, "%c%c%c", 'V', 0x9B, 'K'), "V\x9BK"},
        {fmt(100, "%s and %s", "this", ""), "this and "},
        {fmt(100, "100%%"), "100%"},
        {fmt(100, "[%5d][%-5d][%05d]", 42, 42, 42), "[   42][42   ][00042]"},
        {fmt(100, "[%05d][%-05d]", -42, -42), "[-0042][-42  ]"},
        {fmt(100, "[%04d]", 12345), "[12345]"},
        {fmt(100, "[%.3d][%6.3d][%06.3d]", 7, 7, 7), "[007][   007][   007]"},
        {fmt(100, "[%.0d][%.0u]", 0, 0u), "[][]"},
        {fmt(100, "[%04X][%-4x]", 0xAu, 0xAu), "[000A][a   ]"},
        {fmt(100, "[%8s][%-8s][%.2s][%5.1s]", "abc", "abc", "abc", "abc"),
         "[     abc][abc     ][ab][    a]"},
        {fmt(100, "[%3c][%-3c]", 'x', 'y'), "[  x][y  ]"},
        {fmt(100, "[%*d][%-*d][%*d]", 4, 1, 4, 2, -4, 3), "[   1][2   ][3   ]"},
        {fmt(100, "[%.*s][%.*s]", 2, "abc", -1, "abc"), "[ab][abc]"},
        {fmt(100, "VAKO%04d.VKO", 37), "VAKO0037.VKO"},
        {fmt(100, "%02d.%02d.%04d %02d:%02d", 4, 3, 2000, 9, 5), "04.03.2000 09:05"},
        {fmt(100, "%s", (const char*)nullptr), ""},
        {fmt(100, "50%"), "50%"},      // a lone percent at the end stands
        {fmt(100, "%q%d", 5), "%q5"},  // an unknown conversion stands as written
    };
    // One side is a std::string, so the comparison is of contents and not of pointers.
    for (const Case& c : cases) EXPECT_EQ(c.want, c.got);
}

// The size includes the NUL, so size 6 leaves five characters. The cut may fall inside padding:
// "ab%10d" would give nine blanks before the 1, and only three of them fit after ab.
TEST(Format, CutsAtTheBufferSize) {
    struct Case {
        std::string got;
        const char* want;
    } cases[] = {
        {fmt(6, "%s", "abcdefgh"), "abcde"},
        {fmt(6, "%d", -1234567), "-1234"},
        {fmt(6, "ab%10d", 1), "ab   "},
        {fmt(6, "%-10s|", "x"), "x    "},
        {fmt(1, "%s", "abc"), ""},
        {fmt(0, "%s", "abc"), ""},  // no room even for the NUL: nothing written
        {fmt(4, "abc"), "abc"},
        {fmt(3, "abc"), "ab"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.want, c.got);
}

TEST(Format, ReturnsTheLengthWritten) {
    char buf[400];
    std::string long_text(1000, 'z');
    // The result is the length that was written, 399 characters and a NUL in 400 bytes, and not
    // the 1000 the whole text would have needed as with snprintf.
    EXPECT_EQ(399, rt_format(buf, sizeof buf, "%s", long_text.c_str()));
    EXPECT_EQ(399u, strlen(buf));
    EXPECT_EQ(5, rt_format(buf, sizeof buf, "%3d%s", 12, "ab"));
    EXPECT_STREQ(" 12ab", buf);
    // A width far beyond any buffer is only cut, not trusted.
    EXPECT_EQ(9, rt_format(buf, 10, "%99999d", 1));
}
