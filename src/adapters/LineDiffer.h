// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "shell/GenerationPreview.h"
#include "shell/LineDiff.h"

// The differences of two texts' lines, matched by their text (the shortest
// edit script of the dtl library); the lines carry their shown form.
LineDiff DiffLines(const std::vector<TextLine>& before, const std::vector<TextLine>& after);

// The differences of a previewed file from the file on disk it is compared
// with (every line added for a new file).
LineDiff DiffPreviewedFile(const PreviewedFile& file);
