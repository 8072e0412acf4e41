// SPDX-License-Identifier: GPL-3.0-or-later
#include "adapters/LineDiffer.h"

#include <gtest/gtest.h>

namespace {

// The diff as marks: ' ' unchanged, '-' removed, '+' added, then the line
// shown and its old and new numbers.
std::vector<std::string> Marks(const LineDiff& diff) {
    std::vector<std::string> marks;
    for (const DiffLine& line : diff) {
        // Whatever is neither added nor removed gets a blank as its mark.
        const char mark = line.change == LineChange::Added     ? '+'
                          : line.change == LineChange::Removed ? '-'
                                                               : ' ';
        marks.push_back(mark + line.text + " " + std::to_string(line.oldNumber) + "/" +
                        std::to_string(line.newNumber));
    }
    return marks;
}

using Marks_ = std::vector<std::string>;

TEST(LineDiffer, OneChangedLineIsRemovedThenAdded) {
    EXPECT_EQ(Marks(DiffLines(SplitLines("a\nb\nc\nd\n"), SplitLines("a\nB\nc\nd\ne\n"))),
              (Marks_{" a 1/1", "-b 2/0", "+B 0/2", " c 3/3", " d 4/4", "+e 0/5"}));
    // The longer text first, which the library swaps internally.
    EXPECT_EQ(Marks(DiffLines(SplitLines("x\ny\nz\n"), SplitLines("y\n"))),
              (Marks_{"-x 1/0", " y 2/1", "-z 3/0"}));
}

TEST(LineDiffer, LineEndsAreNoDifference) {
    // The sides differ in carriage returns and in the newline after the last line, and neither may
    // count as a change.
    EXPECT_FALSE(HasChanges(DiffLines(SplitLines("a\r\nb\r\n"), SplitLines("a\nb"))));
}

TEST(LineDiffer, EmptySidesAreAllAddedOrAllRemoved) {
    EXPECT_EQ(Marks(DiffLines({}, SplitLines("a\nb"))), (Marks_{"+a 0/1", "+b 0/2"}));
    EXPECT_EQ(Marks(DiffLines(SplitLines("a"), {})), Marks_{"-a 1/0"});
    EXPECT_TRUE(DiffLines({}, {}).empty());
}

TEST(LineDiffer, ComparesTheTextAndCarriesTheShownLine) {
    // The first text of each pair is compared and the second is shown. The secrets differ, so the
    // line is reported as removed and added, although both marks show the same masked text.
    const std::vector<TextLine> before{{"pw(old)", "pw(***)"}, {"same", "same"}};
    const std::vector<TextLine> after{{"pw(new)", "pw(***)"}, {"same", "same"}};
    EXPECT_EQ(Marks(DiffLines(before, after)),
              (Marks_{"-pw(***) 1/0", "+pw(***) 0/1", " same 2/2"}));
}

}  // namespace
