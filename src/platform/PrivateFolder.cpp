// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PrivateFolder.h"

#include <sys/stat.h>

#include <system_error>

#include "platform/PosixFileReplacer.h"

bool EnsurePrivateFolder(const std::filesystem::path& folder) {
    // Made as the folders of generated files are, each new level put on the
    // disk in its parent, so that a file saved in it is not lost with it.
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error) &&
        PosixFileReplacer().MakeFolder(folder.string(), FolderLevels::Missing)) {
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
