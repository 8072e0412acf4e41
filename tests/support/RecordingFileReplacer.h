// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "shell/FileReplacer.h"

// Replaces files and makes folders on disk with the standard library,
// recording each step of each replacement in the order taken: "create T",
// "write T", "sync T", "rename T" and "sync folder F", where T is the target
// and F its folder; and "make folder L" for each folder level made, the
// highest first. The modes are not set (the system's replacer sets them);
// the access each replacement asked for is kept. A step can be made to fail.
class RecordingFileReplacer : public FileReplacer {
public:
    enum class Step { Create, Write, Sync, Rename, SyncFolder };

    Result<std::unique_ptr<ReplacementFile>, std::error_code> Begin(const FoundFile& target,
                                                                    FileAccess access) override;
    // Opens a regular file to read and write, and closes it again.
    Result<void, std::error_code> MayReplace(const FoundFile& target) override;
    // Makes the levels as the system's replacer does, from the deepest that
    // is missing, and gives the same errors.
    Result<void, std::error_code> MakeFolder(const std::string& folder,
                                             FolderLevels levels) override;

    // From now on the step fails with the error, without doing its work.
    void FailAt(Step step, std::errc error) { failure_ = {step, std::make_error_code(error)}; }
    // The failure the step is to give; none when it is to do its work.
    std::optional<std::error_code> FailureAt(Step step) const;
    void Record(std::string call) { calls_.push_back(std::move(call)); }

    const std::vector<std::string>& calls() const { return calls_; }
    const std::vector<FileAccess>& accesses() const { return accesses_; }

private:
    struct Failure {
        Step step;
        std::error_code error;
    };

    std::vector<std::string> calls_;
    std::vector<FileAccess> accesses_;
    std::optional<Failure> failure_;
};
