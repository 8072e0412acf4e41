#pragma once

#include <string>
#include <system_error>

#include "shell/Result.h"

// The file the path names once its symbolic links are followed, a link to a
// link to the last, so that replacing that file keeps the links. It need not
// exist: a link to nothing gives where the file would be made. The error
// (ELOOP for a loop) when the links cannot be followed.
Result<std::string, std::error_code> FollowLinks(const std::string& path);
