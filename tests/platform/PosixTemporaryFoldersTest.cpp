// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PosixTemporaryFolders.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Follows two private folders from creation to removal, with TMPDIR pointed at a folder of the
// test's own.
TEST(PosixTemporaryFolders, NewPrivateFolderUnderTmpdirListedAndRemovedWhole) {
    TempDir tmp;
    // Set before the first folder is made; the final 1 replaces a value already in the
    // environment.
    setenv("TMPDIR", tmp.path().c_str(), 1);
    PosixTemporaryFolders folders;
    std::string reason;
    const std::optional<std::string> first = folders.MakePrivate(reason);
    const std::optional<std::string> second = folders.MakePrivate(reason);
    ASSERT_TRUE(first && second) << reason;
    EXPECT_NE(*first, *second);
    EXPECT_EQ(fs::path(*first).parent_path(), fs::path(tmp.path()));
    struct stat info {};
    ASSERT_EQ(::stat(first->c_str(), &info), 0);
    // The mask drops the file type bits, leaving the permissions: everything for the owner,
    // nothing for others.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // An empty folder gives an empty list, whereas a removed one gives no list at all, as checked
    // near the end.
    EXPECT_EQ(folders.Files(*first), std::vector<std::string>{});

    // Only regular files are listed; removing never follows a link out.
    WriteFile(*first + "/TW_1.ino.hex", ":00000001FF\n");
    fs::create_directory(*first + "/sketch");
    WriteFile(*first + "/sketch/TW_1.ino.cpp", "");
    WriteFile(tmp / "kept/file", "mine");
    fs::create_directory_symlink(tmp / "kept", *first + "/link");
    fs::create_symlink(tmp / "kept/file", *first + "/file.hex");
    EXPECT_EQ(folders.Files(*first), std::vector<std::string>{"TW_1.ino.hex"});
    folders.Remove(*first);
    EXPECT_FALSE(fs::exists(*first));
    // Two links in the removed folder led here, so this file shows that only the links went.
    EXPECT_EQ(ReadFile(tmp / "kept/file"), "mine");
    EXPECT_EQ(folders.Files(*first), std::nullopt);
    folders.Remove(*second);
}

}  // namespace
