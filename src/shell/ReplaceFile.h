// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <system_error>

#include "shell/FileReplacer.h"
#include "shell/Result.h"

// Why a file was not replaced: the step that failed and the system's error.
struct ReplaceFailure {
    enum class Step {
        Create,  // following the links or making the temporary file
        Write,   // writing the bytes
        Finish,  // putting them on the disk or renaming the file into place
    };
    Step step;
    std::error_code error;
};

// Replaces the file at path with the bytes: a temporary file beside it is
// written, put on the disk and renamed over it, then the folder is put on the
// disk. Through symbolic links the file they lead to is replaced and the
// links kept; a link to nothing makes the file where it points. On a failure
// the file is as it was and no temporary file is left.
Result<void, ReplaceFailure> ReplaceFile(FileReplacer& files, const std::string& path,
                                         std::string_view bytes, FileAccess access);

// The same for a file whose links were followed already, as found then.
Result<void, ReplaceFailure> ReplaceFile(FileReplacer& files, const FoundFile& target,
                                         std::string_view bytes, FileAccess access);
