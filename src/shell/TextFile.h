// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "shell/Result.h"

class FileReplacer;

// The largest file of outside input read (a header, a library's main header).
inline constexpr std::size_t kMaxTextFileBytes = 4 * 1024 * 1024;

// The whole file's bytes, unchanged. Empty when it is not a regular file (a
// FIFO or a device is never opened), when it is larger than kMaxTextFileBytes
// or cannot be opened; what was read so far when a read fails.
std::string ReadTextFile(std::string_view path);

// The whole file's bytes, as a preview compares with them, telling a missing
// file (nothing) from one that is there but cannot be read (the reason names
// the file).
Result<std::optional<std::string>> ReadDiskFile(std::string_view path);

// Replaces the file at path with the text (ReplaceFile), so a failure leaves
// what was there. Through a symbolic link the file it leads to is replaced
// and the link kept. The reason of a failure names the file.
Result<void> ReplaceTextFile(FileReplacer& files, std::string_view path, std::string_view text);
