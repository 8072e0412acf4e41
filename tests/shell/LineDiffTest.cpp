// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/LineDiff.h"

#include <gtest/gtest.h>

namespace {

// Checks the line diff from splitting text into lines, through folding unchanged runs for display,
// to the unified format. The helpers keep the expectations readable: Diff builds a numbered diff
// from marked strings, and Marks turns folded rows back into such strings. The folding and format
// tests therefore depend on Diff numbering the lines correctly, as hunk headers are made from
// those numbers. Texts reduces split lines to their text and checks on the way that the shown form
// is the same.
std::vector<std::string> Texts(const std::vector<TextLine>& lines) {
    std::vector<std::string> texts;
    for (const TextLine& line : lines) {
        EXPECT_EQ(line.shown, line.text);
        texts.push_back(line.text);
    }
    return texts;
}

TEST(LineDiff, SplitLinesDropsEveryKindOfLineEnd) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(Texts(SplitLines("")), Lines{});
    EXPECT_EQ(Texts(SplitLines("a\r\nb\r\n")), (Lines{"a", "b"}));
    EXPECT_EQ(Texts(SplitLines("a\nb")), (Lines{"a", "b"}));
    EXPECT_EQ(Texts(SplitLines("a\rb\r")), (Lines{"a", "b"}));
    // Three line ends, CR LF, LF and CR, give three empty lines, and no fourth after the last end.
    EXPECT_EQ(Texts(SplitLines("\r\n\n\r")), (Lines{"", "", ""}));
    // The first CR ends "a"; the CR LF after it is one end, which closes an empty line.
    EXPECT_EQ(Texts(SplitLines("a\r\r\nb")), (Lines{"a", "", "b"}));
}

// A diff written as marks: ' ' unchanged, '-' removed, '+' added, then the text.
LineDiff Diff(std::initializer_list<std::string_view> marked) {
    LineDiff diff;
    std::size_t oldNumber = 0;
    std::size_t newNumber = 0;
    for (const std::string_view line : marked) {
        // Reads the first character, so a marked line must not be empty; an empty text line is
        // written as " ".
        const LineChange change = line[0] == '+'   ? LineChange::Added
                                  : line[0] == '-' ? LineChange::Removed
                                                   : LineChange::Unchanged;
        // Numbers start at 1, and 0 means that the line does not exist on that side. {" a", "-b",
        // "+c"} gets the old and new numbers 1/1, 2/0 and 0/2.
        const std::size_t oldAt = change != LineChange::Added ? ++oldNumber : 0;
        const std::size_t newAt = change != LineChange::Removed ? ++newNumber : 0;
        diff.push_back({change, std::string(line.substr(1)), oldAt, newAt});
    }
    return diff;
}

// The rows as marks, a folded row as "~count".
std::vector<std::string> Marks(const std::vector<DiffRow>& rows) {
    std::vector<std::string> marks;
    for (const DiffRow& row : rows) {
        // A folded row stands for a count of lines, so its own line is not looked at.
        if (row.folded > 0) {
            marks.push_back("~" + std::to_string(row.folded));
            continue;
        }
        const char mark = row.line.change == LineChange::Added     ? '+'
                          : row.line.change == LineChange::Removed ? '-'
                                                                   : ' ';
        marks.push_back(mark + row.line.text);
    }
    return marks;
}

TEST(LineDiff, FoldsUnchangedRunsBeyondTheContext) {
    using Marks_ = std::vector<std::string>;
    // Five unchanged lines come before the first change and seven lie between the two changes.
    const LineDiff diff = Diff({" 1", " 2", " 3", " 4", " 5", "-6", "+six", " 7", " 8", " 9", " 10",
                                " 11", " 12", " 13", "+14", " 15", " 16"});
    EXPECT_EQ(Marks(FoldUnchanged(diff)),
              (Marks_{"~2", " 3", " 4", " 5", "-6", "+six", " 7", " 8", " 9", "~1", " 11", " 12",
                      " 13", "+14", " 15", " 16"}));
    // With one line of context the folds are 5-1=4, 7-2=5 and 2-1=1.
    EXPECT_EQ(Marks(FoldUnchanged(diff, 1)),
              (Marks_{"~4", " 5", "-6", "+six", " 7", "~5", " 13", "+14", " 15", "~1"}));
    // Without a change there is nothing to give context to, so the whole diff becomes one fold.
    EXPECT_EQ(Marks(FoldUnchanged(Diff({" a", " b", " c", " d"}))), Marks_{"~4"});
    EXPECT_EQ(Marks(FoldUnchanged(Diff({"+a", "+b"}))), (Marks_{"+a", "+b"}));
    EXPECT_TRUE(FoldUnchanged({}).empty());
    EXPECT_EQ(FoldedRowText(1), "1 unchanged line");
    EXPECT_EQ(FoldedRowText(12), "12 unchanged lines");
}

TEST(LineDiff, UnifiedFormatNumbersEachHunk) {
    // Nine unchanged lines separate the changes, more than the two contexts of three can cover, so
    // two hunks result. The first has seven lines on each side. The second starts at 13 on both,
    // because replacing 6 by "six" shifts nothing, and has five old lines but four new.
    const LineDiff diff = Diff({" 1", " 2", " 3", " 4", " 5", "-6", "+six", " 7", " 8", " 9", " 10",
                                " 11", " 12", " 13", " 14", " 15", "-16", " 17"});
    EXPECT_EQ(UnifiedDiff(diff, "old.h", "new.h"),
              "--- old.h\n"
              "+++ new.h\n"
              "@@ -3,7 +3,7 @@\n"
              " 3\n 4\n 5\n-6\n+six\n 7\n 8\n 9\n"
              "@@ -13,5 +13,4 @@\n"
              " 13\n 14\n 15\n-16\n 17\n");
}

TEST(LineDiff, UnifiedFormatOfANewFileAnEmptySideAndNoChange) {
    // A side without lines is written as 0,0.
    EXPECT_EQ(UnifiedDiff(Diff({"+a", "+b"}), "/dev/null", "new.ino"),
              "--- /dev/null\n+++ new.ino\n@@ -0,0 +1,2 @@\n+a\n+b\n");
    // A count of 1 is left out, so the old side is "-1" and not "-1,1".
    EXPECT_EQ(UnifiedDiff(Diff({" a", "+b"}), "x", "y"), "--- x\n+++ y\n@@ -1 +1,2 @@\n a\n+b\n");
    EXPECT_EQ(UnifiedDiff(Diff({"-a"}), "x", "y"), "--- x\n+++ y\n@@ -1 +0,0 @@\n-a\n");
    // No change gives empty text, without even the two file name lines.
    EXPECT_EQ(UnifiedDiff(Diff({" a", " b"}), "x", "y"), "");
    EXPECT_FALSE(HasChanges(Diff({" a", " b"})));
    EXPECT_TRUE(HasChanges(Diff({" a", "-b"})));
}

}  // namespace
