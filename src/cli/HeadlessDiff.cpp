// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/HeadlessDiff.h"

#include "adapters/LineDiffer.h"
#include "shell/Prompter.h"

// Prints the preview's note and each file's problem through the prompter and the differences on
// out.
int PrintDifferences(const GenerationPreview& preview, std::ostream& out, Prompter& prompter) {
    if (!preview.note.empty()) {
        prompter.Inform(preview.note);
    }
    for (const PreviewedFile& file : preview.files) {
        if (!file.problem.empty()) {
            prompter.Inform(file.problem);
            continue;
        }
        const std::string old = file.comparedPath.empty() ? "/dev/null" : file.comparedPath;
        out << UnifiedDiff(DiffPreviewedFile(file), old, file.path);
    }
    // The last file alone decides: with two files, a problem on the first is told and the status
    // can still be 0, while an empty list gives 1.
    const bool compared = !preview.files.empty() && preview.files.back().problem.empty();
    return preview.built && compared ? 0 : 1;
}
