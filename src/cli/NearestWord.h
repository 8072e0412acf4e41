// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The candidate a mistyped word most likely meant: the nearest by edit
// distance, letter case aside, when at most two edits apart (and no more than
// half the letters after the word's leading dashes or slash), else the one
// candidate that begins with the word; nothing when none is close. Of equally
// near candidates the first is taken.
std::optional<std::string> NearestWord(std::string_view word,
                                       const std::vector<std::string>& candidates);
