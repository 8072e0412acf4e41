// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ReplaceFile.h"

#include "shell/FollowLinks.h"

using Step = ReplaceFailure::Step;

Result<void, ReplaceFailure> ReplaceFile(FileReplacer& files, const std::string& path,
                                         std::string_view bytes, FileAccess access) {
    const Result<FoundFile, std::error_code> target = FollowLinks(path);
    if (!target) {
        return Fail(ReplaceFailure{Step::Create, target.reason()});
    }
    return ReplaceFile(files, *target, bytes, access);
}

Result<void, ReplaceFailure> ReplaceFile(FileReplacer& files, const FoundFile& target,
                                         std::string_view bytes, FileAccess access) {
    auto begun = files.Begin(target, access);
    if (!begun) {
        return Fail(ReplaceFailure{Step::Create, begun.reason()});
    }
    ReplacementFile& file = **begun;
    if (const auto written = file.Write(bytes); !written) {
        return Fail(ReplaceFailure{Step::Write, written.reason()});
    }
    if (const auto synced = file.Sync(); !synced) {
        return Fail(ReplaceFailure{Step::Finish, synced.reason()});
    }
    if (const auto renamed = file.Rename(); !renamed) {
        return Fail(ReplaceFailure{Step::Finish, renamed.reason()});
    }
    // The file is in its place by now; a folder that cannot be put on the
    // disk (some network file systems refuse) does not undo that.
    [[maybe_unused]] const auto folder = file.SyncFolder();
    return {};
}
