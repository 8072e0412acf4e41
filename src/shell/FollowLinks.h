#pragma once

#include <filesystem>
#include <string>
#include <system_error>

// The file the path names once its symbolic links are followed, a link to a
// link to the last, so that replacing that file keeps the links. It need not
// exist: a link to nothing gives where the file would be made. Empty, with
// the error set (ELOOP for a loop), when the links cannot be followed.
std::string FollowLinks(const std::string& path, std::error_code& error);

// The same, with what is at the file found: its status as a file that is no
// link; not_found when nothing is there, none when that could not be told
// (no permission, or a file on the way where a folder should be).
std::string FollowLinks(const std::string& path, std::error_code& error,
                        std::filesystem::file_status& found);
