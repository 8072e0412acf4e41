// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

// Moves a file that cannot be used to <path>.corrupt-<YYYYMMDD-HHMMSS>, never
// over a file kept before (a second one in the same second gets a number
// after the stamp). Where it was kept, or nothing when it could not be moved.
std::optional<std::string> SetAsideFile(const std::string& path);
