// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SetAsideFile.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>

namespace {

// Moves a file to a time-stamped name beside it, letting the kernel refuse a name already taken.
// The stamp, in local time, is made once, and later attempts only add a number to it.
std::string StampNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

std::optional<std::string> SetAsideFile(const std::string& path) {
    const std::string stamped = path + ".corrupt-" + StampNow();
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The names run from the bare stamp through -1 and -2 up to -99; after that the file stays
        // where it is.
        const std::string kept = attempt == 0 ? stamped : stamped + "-" + std::to_string(attempt);
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, kept.c_str(), RENAME_NOREPLACE) == 0) {
            return kept;
        }
        if (errno == EINVAL) {
            // A file system without the flag: check, then move.
            std::error_code error;
            if (std::filesystem::exists(std::filesystem::symlink_status(kept, error))) {
                continue;
            }
            return std::rename(path.c_str(), kept.c_str()) == 0 ? std::optional(kept)
                                                                : std::nullopt;
        }
        // Only a taken name is worth another try; other errors, such as a missing source file,
        // would come back for each name.
        if (errno != EEXIST) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}
