// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/Result.h"

// The path of the newest sketch of a kind: a folder named prefix plus
// "%m%d%y_%H%M" in the sketchbook holding the file of its own name and the
// extension, newest by the stamp in its name. Nothing when there is none (a
// missing sketchbook holds none); why, when the sketchbook cannot be listed.
Result<std::optional<std::string>> FindNewestSketch(std::string_view sketchbookFolder,
                                                    std::string_view prefix,
                                                    std::string_view extension);
