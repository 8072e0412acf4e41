// SPDX-License-Identifier: GPL-3.0-or-later
#include "adapters/LineDiffer.h"

#include <dtl/dtl.hpp>
#include <string>

// The texts are copied in order, so a line number from the script, less 1, indexes the original
// vectors, where the shown form is. With a, b before and a, c after, the result is a unchanged (1,
// 1), b removed (2, 0) and c added (0, 2).
LineDiff DiffLines(const std::vector<TextLine>& before, const std::vector<TextLine>& after) {
    std::vector<std::string> from;
    std::vector<std::string> to;
    from.reserve(before.size());
    to.reserve(after.size());
    for (const TextLine& line : before) {
        from.push_back(line.text);
    }
    for (const TextLine& line : after) {
        to.push_back(line.text);
    }
    // Removed lines before added ones within each change.
    dtl::Diff<std::string> diff(from, to, true);
    // Works out the edit script; getSes has nothing to give before it.
    diff.compose();
    LineDiff lines;
    for (const auto& [text, info] : diff.getSes().getSequence()) {
        // The script counts lines from 1, and 0 where a line is not on that side.
        const auto oldNumber = static_cast<std::size_t>(info.beforeIdx);
        const auto newNumber = static_cast<std::size_t>(info.afterIdx);
        switch (info.type) {
            case dtl::SES_DELETE:
                lines.push_back({LineChange::Removed, before[oldNumber - 1].shown, oldNumber, 0});
                break;
            case dtl::SES_ADD:
                lines.push_back({LineChange::Added, after[newNumber - 1].shown, 0, newNumber});
                break;
            default:
                // Equal texts may still have different shown forms; the one from the new side is
                // used.
                lines.push_back(
                    {LineChange::Unchanged, after[newNumber - 1].shown, oldNumber, newNumber});
                break;
        }
    }
    return lines;
}

// The file on disk is the old side, so Added marks what generating would bring in.
LineDiff DiffPreviewedFile(const PreviewedFile& file) {
    return DiffLines(file.comparedLines, file.lines);
}
