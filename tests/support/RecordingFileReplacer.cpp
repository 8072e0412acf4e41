// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/RecordingFileReplacer.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Carries out a file replacement with standard library calls while logging to the replacer that
// started it. Begin opens a temporary beside the target and hands back an object on which Write,
// Sync, Rename and SyncFolder are called in that order. Each of these steps logs first, then asks
// FailureAt, and only then does its work, so a step made to fail still shows in the log. Errors
// come from errno, with EIO standing in when a failed call left it at zero.
std::error_code LastError() {
    return {errno ? errno : EIO, std::generic_category()};
}

// Done when the step was, the error otherwise.
ReplacementFile::Done DoneOr(bool done, std::error_code error) {
    if (!done) {
        return Fail(error);
    }
    return {};
}

// Holds a reference to its replacer, which must therefore outlive it.
class RecordedFile : public ReplacementFile {
public:
    RecordedFile(RecordingFileReplacer& owner, std::FILE* file, std::string temporary,
                 std::string target)
        : owner_(owner),
          file_(file),
          temporary_(std::move(temporary)),
          target_(std::move(target)) {}

    ~RecordedFile() override {
        if (file_) {
            std::fclose(file_);
        }
        // Until Rename succeeds the temporary is still this object's to remove, whichever step
        // failed.
        if (!renamed_) {
            std::error_code ignored;
            fs::remove(temporary_, ignored);
        }
    }

    RecordedFile(const RecordedFile&) = delete;
    RecordedFile& operator=(const RecordedFile&) = delete;

    Done Write(std::string_view bytes) override {
        owner_.Record("write " + target_);
        if (const auto error = owner_.FailureAt(RecordingFileReplacer::Step::Write)) {
            return Fail(*error);
        }
        errno = 0;
        const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size();
        return DoneOr(written, LastError());
    }

    Done Sync() override {
        owner_.Record("sync " + target_);
        if (const auto error = owner_.FailureAt(RecordingFileReplacer::Step::Sync)) {
            return Fail(*error);
        }
        errno = 0;
        // Closing flushes what fwrite buffered, so a full disk may show only here. The pointer is
        // cleared even on failure, since the stream is gone either way and the destructor must not
        // close it again.
        const bool closed = std::fclose(file_) == 0;
        file_ = nullptr;
        return DoneOr(closed, LastError());
    }

    Done Rename() override {
        owner_.Record("rename " + target_);
        if (const auto error = owner_.FailureAt(RecordingFileReplacer::Step::Rename)) {
            return Fail(*error);
        }
        std::error_code error;
        fs::rename(temporary_, target_, error);
        renamed_ = !error;
        return DoneOr(renamed_, error);
    }

    Done SyncFolder() override {
        owner_.Record("sync folder " + fs::path(target_).parent_path().string());
        if (const auto error = owner_.FailureAt(RecordingFileReplacer::Step::SyncFolder)) {
            return Fail(*error);
        }
        // Nothing is flushed to disk: the step exists as a log entry and a place to fail.
        return {};
    }

private:
    RecordingFileReplacer& owner_;
    std::FILE* file_;
    std::string temporary_;
    std::string target_;
    bool renamed_ = false;
};

}  // namespace

Result<std::unique_ptr<ReplacementFile>, std::error_code> RecordingFileReplacer::Begin(
    const FoundFile& found, FileAccess access) {
    const std::string& target = found.path;
    Record("create " + target);
    accesses_.push_back(access);
    if (const auto error = FailureAt(Step::Create)) {
        return Fail(*error);
    }
    for (int attempt = 0;; ++attempt) {
        // The "x" mode refuses an existing file, so a leftover is never overwritten: with
        // "T.replacing-0" present, the next try is "T.replacing-1". Any other error ends the loop.
        const std::string temporary = target + ".replacing-" + std::to_string(attempt);
        errno = 0;
        if (std::FILE* file = std::fopen(temporary.c_str(), "wbx")) {
            return std::unique_ptr<ReplacementFile>(
                std::make_unique<RecordedFile>(*this, file, temporary, target));
        }
        if (errno != EEXIST) {
            return Fail(LastError());
        }
    }
}

Result<void, std::error_code> RecordingFileReplacer::MayReplace(const FoundFile& target) {
    if (!fs::is_regular_file(target.status)) {
        return {};
    }
    errno = 0;
    // "r+b" needs both read and write access but neither creates nor truncates, so the target's
    // bytes stay as they are.
    std::FILE* probe = std::fopen(target.path.c_str(), "r+b");
    if (!probe) {
        return Fail(LastError());
    }
    std::fclose(probe);
    return {};
}

Result<void, std::error_code> RecordingFileReplacer::MakeFolder(const std::string& folder,
                                                                FolderLevels levels) {
    std::error_code error;
    if (fs::is_directory(folder, error)) {
        return {};
    }
    if (fs::create_directory(folder, error)) {
        Record("make folder " + folder);
        return {};
    }
    if (!error) {
        return {};  // made meanwhile by another
    }
    const std::string parent = fs::path(folder).parent_path().string();
    if (error != std::errc::no_such_file_or_directory || levels != FolderLevels::Missing ||
        parent.empty() || parent == folder) {
        return Fail(error);
    }
    // With only "a" present, "a/b/c" fails first, "a/b" is made and recorded, then "a/b/c" is. The
    // retry asks for the last level only, so it cannot climb again.
    if (const auto made = MakeFolder(parent, levels); !made) {
        return made;
    }
    return MakeFolder(folder, FolderLevels::Last);
}

std::optional<std::error_code> RecordingFileReplacer::FailureAt(Step step) const {
    if (failure_ && failure_->step == step) {
        return failure_->error;
    }
    return std::nullopt;
}
