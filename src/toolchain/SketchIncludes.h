// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The headers a sketch includes with #include <...>, in the order of their
// first include, each once. What the compiler would never see is left out:
// an include in a comment (// or /* */), and the lines from an "#if 0" to its
// own #else, #elif or #endif. Every other conditional counts as taken. An
// include in double quotes names a file of the sketch and is left out too.
std::vector<std::string> SketchIncludes(std::string_view sketchText);
