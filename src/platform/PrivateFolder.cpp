// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PrivateFolder.h"

#include <sys/stat.h>

#include <system_error>

bool EnsurePrivateFolder(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error) &&
        std::filesystem::create_directories(folder, error)) {
        ::chmod(folder.c_str(), 0700);
    }
    struct stat info {};
    // Another instance may have created it in the meantime.
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return false;
    }
    if ((info.st_mode & 077) != 0) {
        ::chmod(folder.c_str(), info.st_mode & 0700);
    }
    return true;
}
