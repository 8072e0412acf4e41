#pragma once

#include <cstddef>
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

// A file on disk as a preview compares with it: missing, read, or there but
// not readable (the reason names the file).
struct DiskFile {
    enum class State { Missing, Read, Unreadable };
    State state = State::Missing;
    std::string text;
    std::string reason;
};

// The whole file's bytes, telling a missing file from one that cannot be read.
DiskFile ReadDiskFile(std::string_view path);

// Replaces the file at path with the text (ReplaceFile), so a failure leaves
// what was there. Through a symbolic link the file it leads to is replaced
// and the link kept. The reason of a failure names the file.
Result<void> ReplaceTextFile(FileReplacer& files, std::string_view path, std::string_view text);
