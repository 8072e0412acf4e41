// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "shell/FollowLinks.h"
#include "shell/Result.h"

// Who may read a file once it has been replaced.
enum class FileAccess {
    Kept,     // a replaced file keeps its mode; a new one gets what new files get
    Private,  // the user alone may read and write it
};

// A temporary file beside the file it is to replace, open for writing and
// never more open to others than the finished file. ReplaceFile takes its
// steps in their order. It is removed when destroyed, unless it took the
// target's place.
class ReplacementFile {
public:
    // A step done, or the system's error.
    using Done = Result<void, std::error_code>;

    virtual ~ReplacementFile() = default;

    // Appends the bytes.
    virtual Done Write(std::string_view bytes) = 0;
    // Puts the bytes and the mode on the disk and closes the file.
    virtual Done Sync() = 0;
    // Renames the file over the target.
    virtual Done Rename() = 0;
    // Puts the target's folder, with the renamed entry, on the disk.
    virtual Done SyncFolder() = 0;
};

// Which levels of a folder's path MakeFolder makes.
enum class FolderLevels {
    Last,     // the folder alone, in a parent that is there
    Missing,  // the folder and each folder above it that is missing
};

// Makes the temporary files that replace files whole, so that a file is
// either as it was or complete, even after a power cut, and the folders they
// go in.
class FileReplacer {
public:
    virtual ~FileReplacer() = default;

    // The temporary file that is to replace target, found by following the
    // links (the file need not exist); a replaced file's mode is the one its
    // status gives.
    virtual Result<std::unique_ptr<ReplacementFile>, std::error_code> Begin(const FoundFile& target,
                                                                            FileAccess access) = 0;

    // Refuses, with the error opening it for reading and writing would give,
    // a regular file at target that this user may not open so; anything
    // else at target passes.
    virtual Result<void, std::error_code> MayReplace(const FoundFile& target) = 0;

    // Makes the folder, with the levels above it that are missing when told
    // to, and puts each new level on the disk in its parent (a parent that
    // cannot be put on the disk, as some network file systems refuse, does
    // not undo the level). A folder there already, or a link to one, is
    // fine. Otherwise the error is that of the level that could not be made:
    // EEXIST for something else at the folder, ENOTDIR for a file above it.
    virtual Result<void, std::error_code> MakeFolder(const std::string& folder,
                                                     FolderLevels levels) = 0;
};
