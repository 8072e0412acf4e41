#pragma once

#include <filesystem>

// Makes sure the folder exists, creating it (and its parents) readable by the
// user alone when it is missing. Whether it is a folder now.
bool EnsurePrivateFolder(const std::filesystem::path& folder);
