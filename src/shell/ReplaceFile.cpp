#include "shell/ReplaceFile.h"

#include "shell/FollowLinks.h"

Result<void, ReplaceFailure> ReplaceFile(FileReplacer& files, const std::string& path,
                                         std::string_view bytes, FileAccess access) {
    using Step = ReplaceFailure::Step;
    const Result<std::string, std::error_code> target = FollowLinks(path);
    if (!target) {
        return Fail(ReplaceFailure{Step::Create, target.reason()});
    }
    auto begun = files.Begin(*target, access);
    if (!begun) {
        return Fail(ReplaceFailure{Step::Create, begun.reason()});
    }
    ReplacementFile& file = **begun;
    if (const std::error_code error = file.Write(bytes)) {
        return Fail(ReplaceFailure{Step::Write, error});
    }
    if (const std::error_code error = file.Sync()) {
        return Fail(ReplaceFailure{Step::Finish, error});
    }
    if (const std::error_code error = file.Rename()) {
        return Fail(ReplaceFailure{Step::Finish, error});
    }
    // The file is in its place by now; a folder that cannot be put on the
    // disk (some network file systems refuse) does not undo that.
    [[maybe_unused]] const std::error_code folder = file.SyncFolder();
    return {};
}
