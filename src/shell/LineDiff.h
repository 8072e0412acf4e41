// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// One line of a text without its line end: the text compared, and the line as
// it may be shown (a stored secret masked).
struct TextLine {
    std::string text;
    std::string shown;
};

// The lines of a text, each without its line end (LF, CR LF or a lone CR), so
// that line ends never count as a difference; shown is the text itself.
std::vector<TextLine> SplitLines(std::string_view text);

enum class LineChange { Unchanged, Removed, Added };

// One line of the differences between two texts, with its number (from 1) in
// the old and the new text; 0 where the line is not in that text.
struct DiffLine {
    LineChange change = LineChange::Unchanged;
    std::string text;
    std::size_t oldNumber = 0;
    std::size_t newNumber = 0;
};

// Every line of both texts in order, within a change the removed lines first.
using LineDiff = std::vector<DiffLine>;

// The unchanged lines kept on each side of a change.
inline constexpr std::size_t kDiffContext = 3;

// One row of the differences as shown: a line, or a run of `folded` unchanged
// lines shown as one row.
struct DiffRow {
    DiffLine line;
    std::size_t folded = 0;
};

bool HasChanges(const LineDiff& diff);

// The changed lines with up to `context` unchanged lines before and after
// each; every longer run of unchanged lines folds into one row.
std::vector<DiffRow> FoldUnchanged(const LineDiff& diff, std::size_t context = kDiffContext);

// The text of a folded row.
std::string FoldedRowText(std::size_t count);

// The differences in the unified format: "--- oldLabel", "+++ newLabel", then
// each hunk of changed lines with kDiffContext unchanged lines around them;
// LF line ends. Empty when the texts do not differ.
std::string UnifiedDiff(const LineDiff& diff, std::string_view oldLabel, std::string_view newLabel);
