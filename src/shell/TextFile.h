#pragma once

#include <string>
#include <string_view>

// The whole file's bytes, unchanged; empty when it cannot be opened, and what
// was read so far when a read fails.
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
