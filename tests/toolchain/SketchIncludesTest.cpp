// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolchain/SketchIncludes.h"

#include <gtest/gtest.h>

#include "support/CaseName.h"

namespace {

// One sketch text with the headers expected from it, in order. The name becomes part of the test's
// name, so it has to be letters and digits without blanks.
struct Includes {
    const char* name;
    const char* text;
    std::vector<std::string> headers;
};

class SketchIncludesTest : public ::testing::TestWithParam<Includes> {};

TEST_P(SketchIncludesTest, TakesWhatTheCompilerWouldSee) {
    EXPECT_EQ(SketchIncludes(GetParam().text), GetParam().headers);
}

// The vectors are compared whole, so order and repeats count: Wire.h, included twice, is expected
// once at its first place. In the #if 0 case the inner #endif closes only the #ifdef X; if it
// ended the skipped block, StillOff.h would be listed. Other conditions are not evaluated, so both
// branches of an #ifdef count and even "defined X && 0" lets Maybe.h through. Only closed,
// non-empty angle brackets after exactly "include" give a header.
INSTANTIATE_TEST_SUITE_P(
    Sketches, SketchIncludesTest,
    ::testing::Values(
        Includes{"InOrderEachOnce",
                 "#include <Wire.h>\r\n#include <Tidewarden.h>\r\n#include <Wire.h>\r\n",
                 {"Wire.h", "Tidewarden.h"}},
        Includes{"BlanksAroundTheHashAndAPath",
                 "  #  include\t<avr/pgmspace.h>  // the menu\n# include <Time.h>\n",
                 {"avr/pgmspace.h", "Time.h"}},
        Includes{"CommentedOutIsNoRequirement",
                 "// #include <Old.h>\n/* #include <Gone.h>\n#include <Also.h> */\n"
                 "#include <Kept.h> /* note */\n",
                 {"Kept.h"}},
        Includes{"ACommentOpenerInAStringOpensNothing",
                 "char* s = \"// not a comment /*\";\n#include <After.h>\n",
                 {"After.h"}},
        Includes{"IfZeroUpToItsElseOrEndif",
                 "#if 0\n#include <Off.h>\n#ifdef X\n#include <Inner.h>\n#endif\n"
                 "#include <StillOff.h>\n#else\n#include <On.h>\n#endif\n"
                 "#if 0\n#include <Off2.h>\n#endif\n#include <Last.h>\n",
                 {"On.h", "Last.h"}},
        Includes{"OtherConditionalsCountAsTaken",
                 "#ifdef wifi\n#include <Wifi.h>\n#else\n#include <NoWifi.h>\n#endif\n"
                 "#if defined X && 0\n#include <Maybe.h>\n#endif\n",
                 {"Wifi.h", "NoWifi.h", "Maybe.h"}},
        Includes{"QuotedAndBrokenIncludesAreLeftOut",
                 "#include \"local.h\"\n#include <>\n#include <unclosed\n#includes <X.h>\n",
                 {}}),
    CaseName());

}  // namespace
