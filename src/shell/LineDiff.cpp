// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/LineDiff.h"

#include <algorithm>

namespace {

// "start,count" of a hunk in one text; the count is left out when it is 1 and
// an empty side names the line before it.
std::string HunkRange(std::size_t first, std::size_t count, std::size_t before) {
    if (count == 0) {
        return std::to_string(before) + ",0";
    }
    return count == 1 ? std::to_string(first) : std::to_string(first) + "," + std::to_string(count);
}

void AppendHunk(std::string& out, const std::vector<DiffRow>& rows, std::size_t begin,
                std::size_t end, std::size_t oldBefore, std::size_t newBefore) {
    std::size_t oldCount = 0;
    std::size_t newCount = 0;
    // The header needs both counts before it can be written, so the lines are gathered here first.
    // Three unchanged, one removed, two added and three unchanged lines at the top give "@@ -1,7
    // +1,8 @@".
    std::string body;
    for (std::size_t i = begin; i < end; ++i) {
        const DiffLine& line = rows[i].line;
        const char mark = line.change == LineChange::Added     ? '+'
                          : line.change == LineChange::Removed ? '-'
                                                               : ' ';
        oldCount += line.change != LineChange::Added ? 1 : 0;
        newCount += line.change != LineChange::Removed ? 1 : 0;
        body += mark;
        body += line.text;
        body += '\n';
    }
    out += "@@ -" + HunkRange(oldBefore + 1, oldCount, oldBefore) + " +" +
           HunkRange(newBefore + 1, newCount, newBefore) + " @@\n";
    out += body;
}

}  // namespace

std::vector<TextLine> SplitLines(std::string_view text) {
    std::vector<TextLine> lines;
    while (!text.empty()) {
        std::size_t end = text.find_first_of("\r\n");
        std::string line(text.substr(0, std::min(end, text.size())));
        if (end == std::string_view::npos) {
            end = text.size();
        } else if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') {
            // CR LF is taken as one line end; otherwise its LF would produce an extra empty line.
            ++end;
        }
        // The clamp covers a last line without a line end. A final line end adds no line: "a\n"
        // gives one line, "a\n\n" gives two.
        text.remove_prefix(std::min(end + 1, text.size()));
        lines.push_back({line, line});
    }
    return lines;
}

bool HasChanges(const LineDiff& diff) {
    return std::any_of(diff.begin(), diff.end(),
                       [](const DiffLine& line) { return line.change != LineChange::Unchanged; });
}

std::vector<DiffRow> FoldUnchanged(const LineDiff& diff, std::size_t context) {
    std::vector<DiffRow> rows;
    std::size_t i = 0;
    while (i < diff.size()) {
        if (diff[i].change != LineChange::Unchanged) {
            rows.push_back({diff[i], 0});
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < diff.size() && diff[end].change == LineChange::Unchanged) {
            ++end;
        }
        // Context is kept after a change before the run and before a change after it.
        const std::size_t keepBefore = i > 0 ? context : 0;
        const std::size_t keepAfter = end < diff.size() ? context : 0;
        const std::size_t length = end - i;
        // A run that its context covers stays whole, so a folded row stands for at least one line.
        // With a context of 3, six unchanged lines between two changes all stay, while seven fold
        // the middle one.
        if (length <= keepBefore + keepAfter) {
            for (; i < end; ++i) {
                rows.push_back({diff[i], 0});
            }
            continue;
        }
        for (std::size_t k = 0; k < keepBefore; ++k) {
            rows.push_back({diff[i + k], 0});
        }
        const std::size_t folded = length - keepBefore - keepAfter;
        // The row carries the first line of the folded run, so its numbers tell where the run
        // starts in both texts.
        rows.push_back({diff[i + keepBefore], folded});
        for (std::size_t k = end - keepAfter; k < end; ++k) {
            rows.push_back({diff[k], 0});
        }
        i = end;
    }
    return rows;
}

std::string FoldedRowText(std::size_t count) {
    return count == 1 ? "1 unchanged line" : std::to_string(count) + " unchanged lines";
}

std::string UnifiedDiff(const LineDiff& diff, std::string_view oldLabel,
                        std::string_view newLabel) {
    if (!HasChanges(diff)) {
        return {};
    }
    std::string out = "--- " + std::string(oldLabel) + "\n+++ " + std::string(newLabel) + "\n";
    const std::vector<DiffRow> rows = FoldUnchanged(diff);
    // Lines of each text before the hunk being collected.
    std::size_t oldBefore = 0;
    std::size_t newBefore = 0;
    std::size_t begin = 0;
    // One step past the last row closes the hunk still open at the end.
    for (std::size_t i = 0; i <= rows.size(); ++i) {
        if (i < rows.size() && rows[i].folded == 0) {
            continue;
        }
        // Nothing has been collected when the differences open or close with a folded row.
        if (i > begin) {
            AppendHunk(out, rows, begin, i, oldBefore, newBefore);
        }
        // Counted only after AppendHunk, which needs the totals as they stood ahead of the hunk.
        for (std::size_t k = begin; k < i; ++k) {
            oldBefore += rows[k].line.change != LineChange::Added ? 1 : 0;
            newBefore += rows[k].line.change != LineChange::Removed ? 1 : 0;
        }
        if (i < rows.size()) {
            oldBefore += rows[i].folded;
            newBefore += rows[i].folded;
        }
        begin = i + 1;
    }
    return out;
}
