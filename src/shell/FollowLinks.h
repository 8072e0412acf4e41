// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include "shell/Result.h"

// The file a path leads to once its symbolic links are followed, and what
// was found there, so that whoever replaces or reads it need not look again.
struct FoundFile {
    std::string path;
    // What is at path, itself no link: not_found when nothing is there, none
    // when that could not be told (no permission, or a file on the way where
    // a folder should be).
    std::filesystem::file_status status;
};

// The file the path names once its symbolic links are followed, a link to a
// link to the last, so that replacing that file keeps the links. It need not
// exist: a link to nothing gives where the file would be made. The error
// (ELOOP for a loop) when the links cannot be followed.
Result<FoundFile, std::error_code> FollowLinks(const std::string& path);
