// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/EditLineEnds.h"

#include <gtest/gtest.h>

namespace {

// Checks the conversion between stored text, whose lines end in CR LF, and the text of an edit,
// whose lines end in LF. Each pair in the table is run in both directions, so it must survive the
// round trip.
struct LineEndCase {
    const char* stored;
    const char* edited;
};

class EditLineEndsTest : public ::testing::TestWithParam<LineEndCase> {};

// Both ways give the other's text, so what the edit showed is stored unchanged.
TEST_P(EditLineEndsTest, ConvertsBothWays) {
    const LineEndCase& c = GetParam();
    EXPECT_EQ(ToEditLineEnds(c.stored), c.edited);
    EXPECT_EQ(FromEditLineEnds(c.edited), c.stored);
}

INSTANTIATE_TEST_SUITE_P(Cases, EditLineEndsTest,
                         ::testing::Values(LineEndCase{"", ""}, LineEndCase{"one line", "one line"},
                                           LineEndCase{"a();\r\n", "a();\n"},
                                           LineEndCase{"\r\n", "\n"},
                                           LineEndCase{"a();\r\nb();", "a();\nb();"},
                                           LineEndCase{"\r\n\r\n\r\nx", "\n\n\nx"}));

TEST(EditLineEnds, LeavesLoneCarriageReturnsAndKeepsExistingPairs) {
    // Only a CR directly before an LF is dropped; a lone one is text and stays.
    EXPECT_EQ(ToEditLineEnds("a\rb\r"), "a\rb\r");
    EXPECT_EQ(FromEditLineEnds("a\r\nb\nc"), "a\r\nb\r\nc");
    // The first CR is alone and stays, the CR LF after it is kept as it is, and only the last LF
    // gains a CR.
    EXPECT_EQ(FromEditLineEnds("\r\r\n\n"), "\r\r\n\r\n");
}

}  // namespace
