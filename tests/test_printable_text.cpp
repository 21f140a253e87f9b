// Names devices give themselves, as the command line prints them: letters in any script
// as they are, anything a terminal would act on written out as \xNN.

#include <gtest/gtest.h>

#include <string>

#include "util/printable_text.h"

namespace {

TEST(PrintableText, EscapesWhatATerminalWouldObeyAndKeepsText) {
    struct Case {
        std::string text, printed;
    };
    const Case cases[] = {
        {"", ""},
        {"Widget Loader 2.0 (c) \\ 100%", "Widget Loader 2.0 (c) \\ 100%"},
        {"Cam\xC3\xA9ra \xC3\x9Cnit \xE2\x9C\x93 \xF0\x9F\x93\xB7",
         "Cam\xC3\xA9ra \xC3\x9Cnit \xE2\x9C\x93 \xF0\x9F\x93\xB7"},
        {"\x1B]0;owned\x07\x1B[2J", "\\x1B]0;owned\\x07\\x1B[2J"}, // title change, bell, clear screen
        {"a\tb\nc\rd", "a\\x09b\\x0Ac\\x0Dd"},                     // would split the line or overwrite it
        {std::string("x\0y", 3), "x\\x00y"},
        {"del\x7F", "del\\x7F"},
        {"\xC2\x9B"
         "2J \xC2\x80",
         "\\xC2\\x9B2J \\xC2\\x80"},                             // C1 controls, as UTF-8
        {"\xE9t\xE9 \xFF \xC3", "\\xE9t\\xE9 \\xFF \\xC3"},      // not UTF-8: Latin-1, stray and cut bytes
        {"\xED\xA0\x80 \xC0\xAF", "\\xED\\xA0\\x80 \\xC0\\xAF"}, // encoded surrogate, overlong '/'
    };
    for (const Case& c : cases) EXPECT_EQ(gpsu::printableText(c.text), c.printed) << testing::PrintToString(c.text);
}

} // namespace
