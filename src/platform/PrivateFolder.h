// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

// Makes sure the folder exists and is readable by the user alone: created
// (with its parents) when missing, narrowed to the user when it allows more.
// Whether it is a folder now.
bool EnsurePrivateFolder(const std::filesystem::path& folder);
