#pragma once

#include <string>
#include <system_error>

// The file the path names once its symbolic links are followed, a link to a
// link to the last, so that replacing that file keeps the links. It need not
// exist: a link to nothing gives where the file would be made. Empty, with
// the error set (ELOOP for a loop), when the links cannot be followed.
std::string FollowLinks(const std::string& path, std::error_code& error);
