// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

// The user's home folder: $HOME when it is an absolute path, otherwise the
// account's entry; nothing when neither is known.
std::optional<std::string> HomeFolder();
