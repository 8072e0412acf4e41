// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>

#include "shell/GenerationPreview.h"

class Prompter;

// `--generate KIND --diff`: each file's differences from the file on disk in
// the unified format on out ("/dev/null" for a new file, nothing for a file
// that would not change); a file on disk that cannot be read, and the
// preview's note, through the prompter. The exit status: 0 when the main file
// was built and compared, 1 when not.
int PrintDifferences(const GenerationPreview& preview, std::ostream& out, Prompter& prompter);
