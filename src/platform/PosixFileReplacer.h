// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "shell/FileReplacer.h"

// Replaces files through a temporary file named after the target, the mark
// ".twgen-" and six letters or digits, in the target's folder: made closed to
// others, given its final mode, written, fsynced and renamed over the target;
// then the folder is fsynced. Makes folders one level at a time from the
// deepest that is missing, fsyncing each new level's parent after its mkdir.
class PosixFileReplacer : public FileReplacer {
public:
    Result<std::unique_ptr<ReplacementFile>, std::error_code> Begin(const FoundFile& target,
                                                                    FileAccess access) override;
    Result<void, std::error_code> MayReplace(const FoundFile& target) override;
    Result<void, std::error_code> MakeFolder(const std::string& folder,
                                             FolderLevels levels) override;
};

// Whether name is that of a temporary file made to replace the file
// targetName of the same folder.
bool IsReplacementTemporary(std::string_view name, std::string_view targetName);
