#include "shell/TextFile.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace {

TEST(TextFile, ReadsEveryByteUnchanged) {
    TempDir folder;
    std::string bytes = "line\r\nnext\n";
    bytes += std::string("\0\xff\x80", 3);
    bytes += std::string(3000, 'x');
    WriteFile(folder / "file.h", bytes);
    EXPECT_EQ(ReadTextFile(folder / "file.h"), bytes);
    WriteFile(folder / "exact.h", std::string(2048, 'y'));
    EXPECT_EQ(ReadTextFile(folder / "exact.h").size(), 2048u);
}

TEST(TextFile, MissingFileOrFolderReadsEmpty) {
    TempDir folder;
    EXPECT_EQ(ReadTextFile(folder / "missing.h"), "");
    EXPECT_EQ(ReadTextFile(folder.path()), "");
}

TEST(TextFile, DiskFileTellsMissingFromUnreadable) {
    TempDir folder;
    WriteFile(folder / "file.h", "a\r\nb");
    const DiskFile read = ReadDiskFile(folder / "file.h");
    EXPECT_EQ(read.state, DiskFile::State::Read);
    EXPECT_EQ(read.text, "a\r\nb");
    EXPECT_EQ(ReadDiskFile(folder / "missing.h").state, DiskFile::State::Missing);
    const DiskFile folderRead = ReadDiskFile(folder.path());
    EXPECT_EQ(folderRead.state, DiskFile::State::Unreadable);
    EXPECT_EQ(folderRead.reason, "Cannot read " + folder.path() + ": it is not a file.");
}

}  // namespace
