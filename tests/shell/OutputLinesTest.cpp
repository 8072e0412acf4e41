// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/OutputLines.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/CaseName.h"

namespace {

// Checks how program output that arrives in arbitrary pieces is passed on as lines. Each row feeds
// its pieces to OutputLines, calls Finish and compares the recorded calls, in which an unfinished
// line is reported as it grows and again once complete.
struct Split {
    const char* name;
    std::vector<std::string> pieces;  // the output as it comes
    std::size_t longest;
    std::vector<std::string> calls;  // each call: "+line" complete, "~line" so far
};

class OutputLinesTest : public ::testing::TestWithParam<Split> {};

TEST_P(OutputLinesTest, PassesOnEachLineAsItComes) {
    std::vector<std::string> calls;
    OutputLines lines(
        [&calls](std::string_view line, bool complete) {
            // The text is copied because the record is compared only after the view's data may be
            // gone.
            calls.push_back((complete ? "+" : "~") + std::string(line));
        },
        GetParam().longest);
    for (const std::string& piece : GetParam().pieces) {
        lines.Add(piece);
    }
    // Completes a last line that has no end. After output that ended with a line end it adds no
    // call.
    lines.Finish();
    EXPECT_EQ(calls, GetParam().calls);
}

// A CR ends its line at once, so an LF that opens the next piece belongs to it and must not give
// an empty line. With a longest of 3, "abcdefg" comes as three complete lines.
INSTANTIATE_TEST_SUITE_P(
    Outputs, OutputLinesTest,
    ::testing::Values(
        Split{"LinesEndAtEachKindOfEnd", {"a\nb\r\nc\rd\n\n"}, 100, {"+a", "+b", "+c", "+d", "+"}},
        Split{
            "ALineSplitAcrossReadsIsOneLine", {"ver", "sion 7.1\n"}, 100, {"~ver", "+version 7.1"}},
        Split{"AReturnAndItsLineFeedInTwoReadsEndOneLine", {"a\r", "\nb\n"}, 100, {"+a", "+b"}},
        Split{"AProgressBarDrawnInPlaceIsFollowed",
              {"Writing | ", "##", "## | 100%\n"},
              100,
              {"~Writing | ", "~Writing | ##", "+Writing | #### | 100%"}},
        Split{"AnUnfinishedLastLineIsCompleteAtTheEnd", {"no end"}, 100, {"~no end", "+no end"}},
        Split{"ALineLongerThanTheLongestComesInPieces", {"abcdefg\n"}, 3, {"+abc", "+def", "+g"}}),
    CaseName());

}  // namespace
