// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ReplaceFile.h"

#include <filesystem>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "support/RecordingFileReplacer.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// The order matters if the machine stops halfway: were the rename to come before the sync, the
// name could point to a file whose bytes never reached the disk. Syncing the folder afterwards
// makes the rename itself last.
TEST(ReplaceFile, SyncsTheBytesBeforeTheRenameAndTheFolderAfterIt) {
    TempDir root;
    RecordingFileReplacer files;
    fs::create_directory(root / "kept");
    WriteFile(root / "kept/TWGen.json", "old");
    // The link's target is relative to the folder of the link. The recorded calls all name the
    // target, and the link is still a link afterwards, so the file behind it is replaced and not
    // the link.
    fs::create_symlink("kept/TWGen.json", root / "link.json");
    ASSERT_TRUE(ReplaceFile(files, root / "link.json", "new", FileAccess::Private).ok());
    EXPECT_EQ(files.calls(),
              (std::vector<std::string>{
                  "create " + (root / "kept/TWGen.json"), "write " + (root / "kept/TWGen.json"),
                  "sync " + (root / "kept/TWGen.json"), "rename " + (root / "kept/TWGen.json"),
                  "sync folder " + (root / "kept")}));
    EXPECT_EQ(files.accesses(), std::vector<FileAccess>{FileAccess::Private});
    EXPECT_TRUE(fs::is_symlink(root / "link.json"));
    EXPECT_EQ(ReadFile(root / "kept/TWGen.json"), "new");
}

TEST(ReplaceFile, FailedStepLeavesTheFileAsItWasAndTakesNoFurtherStep) {
    using Step = RecordingFileReplacer::Step;
    const struct {
        Step failing;
        // Counts the failing step too, so a failed Create is one step and a failed Rename four.
        std::size_t stepsTaken;
        // Sync and Rename are both reported as Finish; the caller cannot tell them apart.
        ReplaceFailure::Step reported;
    } kCases[] = {
        {Step::Create, 1, ReplaceFailure::Step::Create},
        {Step::Write, 2, ReplaceFailure::Step::Write},
        {Step::Sync, 3, ReplaceFailure::Step::Finish},
        {Step::Rename, 4, ReplaceFailure::Step::Finish},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.stepsTaken);
        TempDir root;
        RecordingFileReplacer files;
        WriteFile(root / "file.h", "old");
        files.FailAt(c.failing, std::errc::io_error);
        const auto replaced = ReplaceFile(files, root / "file.h", "new", FileAccess::Kept);
        ASSERT_FALSE(replaced.ok());
        EXPECT_EQ(replaced.reason().step, c.reported);
        EXPECT_EQ(replaced.reason().error, std::make_error_code(std::errc::io_error));
        EXPECT_EQ(files.calls().size(), c.stepsTaken);
        // The old file must be the only entry, which also shows that no temporary file is left
        // behind.
        EXPECT_EQ(FolderContents(root.path()),
                  (std::map<std::string, std::string>{{"file.h", "file old"}}));
    }
}

TEST(ReplaceFile, FolderThatCannotBeSyncedUndoesNothing) {
    TempDir root;
    RecordingFileReplacer files;
    // By this step the rename is done and the new text is in place, so the failure is not
    // reported. The file did not exist before, so this also covers creating one.
    files.FailAt(RecordingFileReplacer::Step::SyncFolder, std::errc::invalid_argument);
    EXPECT_TRUE(ReplaceFile(files, root / "file.h", "new", FileAccess::Kept).ok());
    EXPECT_EQ(ReadFile(root / "file.h"), "new");
}

}  // namespace
