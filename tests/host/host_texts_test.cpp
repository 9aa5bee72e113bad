// The tools' own texts: both languages, code page 865 out, the command's
// status within its place beside the key prompt.
#include <gtest/gtest.h>

#include "host/common/host_texts.h"
#include "host/common/language.h"

TEST(HostTexts, BothLanguagesFitTheirPlaceInCodePage865) {
    for (uint8_t language : {LANGUAGE_NORWEGIAN, LANGUAGE_ENGLISH}) {
        SCOPED_TRACE(int(language));
        // Beside the key prompt's 43 columns, with the largest status, a
        // blank either side: one byte a column.
        std::string status = term_command_status_text(language, 255);
        EXPECT_LE(status.size(), 35u) << status;
        EXPECT_NE(status.find("255"), std::string::npos);
        std::string small = term_too_small_text(language, 40, 20, 80, 25);
        EXPECT_NE(small.find("(40 x 20)"), std::string::npos) << small;
        EXPECT_NE(small.find("80 x 25"), std::string::npos) << small;
    }
    EXPECT_EQ(term_command_status_text(LANGUAGE_NORWEGIAN, 127), "Kommandoen endte med status 127");
    // "gjør" and "større" in the PC's bytes (ø is 9Bh).
    EXPECT_NE(
        term_too_small_text(LANGUAGE_NORWEGIAN, 1, 2, 3, 4).find("gj\x9Br vinduet st\x9Brre."),
        std::string::npos);
    EXPECT_EQ(term_command_status_text(LANGUAGE_ENGLISH, 3), "The command ended with status 3");
}
