// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

// What reading a file of outside input found.
struct RegularFile {
    enum class Result {
        Read,
        Missing,
        TooLarge,    // a regular file larger than allowed; not read
        Unreadable,  // not a regular file, or opening or reading it failed
    };

    Result result = Result::Missing;
    std::string text;  // the whole file, when read
};

// Reads a regular file of at most maxBytes. It is opened without blocking and
// then checked, so a FIFO or a device is refused rather than waited on or read
// without end. Missing only when nothing is at the path; a symbolic link is
// refused when followLink is false.
RegularFile ReadRegularFile(const std::string& path, std::size_t maxBytes, bool followLink = true);
