// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TextFile.h"

#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "support/RecordingFileReplacer.h"
#include "support/TempDir.h"

namespace {

// Reads and replaces real files in a temporary folder made anew for each test. ReadTextFile
// answers the failures tried here with an empty string, while ReadDiskFile keeps content, a
// missing file and an unreadable one apart. ReplaceTextFile has to write to the file a link leads
// to and leave the link itself in place.
TEST(TextFile, ReadsEveryByteUnchanged) {
    TempDir folder;
    std::string bytes = "line\r\nnext\n";
    // The explicit length 3 keeps the leading NUL; built from the bare literal, the string would
    // end there and add nothing. The file is then 11 + 3 + 3000 = 3014 bytes.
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

TEST(TextFile, ReadsUpToTheLimitAndThroughLinks) {
    TempDir folder;
    WriteFile(folder / "limit.h", std::string(kMaxTextFileBytes, 'z'));
    EXPECT_EQ(ReadTextFile(folder / "limit.h").size(), kMaxTextFileBytes);
    // The limit is inclusive: exactly kMaxTextFileBytes is read whole, one byte more gives
    // nothing.
    WriteFile(folder / "over.h", std::string(kMaxTextFileBytes + 1, 'z'));
    EXPECT_EQ(ReadTextFile(folder / "over.h"), "") << "refused, not read in part";
    WriteFile(folder / "real.h", "#define X\n");
    std::filesystem::create_symlink(folder / "real.h", folder / "link.h");
    EXPECT_EQ(ReadTextFile(folder / "link.h"), "#define X\n");
}

TEST(TextFile, FifoOrDeviceIsNeverReadNorWaitedOn) {
    TempDir folder;
    // No one writes to this FIFO, so an ordinary blocking open for reading would hang the test
    // instead of failing it.
    ASSERT_EQ(::mkfifo((folder / "fifo.h").c_str(), 0600), 0);
    EXPECT_EQ(ReadTextFile(folder / "fifo.h"), "");
    // This device never reports an end, so a reader that waits for one would not return.
    EXPECT_EQ(ReadTextFile("/dev/zero"), "");
    EXPECT_EQ(ReadTextFile("/dev/null"), "");
}

TEST(TextFile, DiskFileTellsMissingFromUnreadable) {
    TempDir folder;
    WriteFile(folder / "file.h", "a\r\nb");
    // Two layers to unpack: the outer result tells whether the read worked, the inner optional
    // whether there was a file. Missing is therefore ok() with nullopt, not a failure.
    const auto read = ReadDiskFile(folder / "file.h");
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(*read, std::optional<std::string>("a\r\nb"));
    const auto missing = ReadDiskFile(folder / "missing.h");
    ASSERT_TRUE(missing.ok());
    EXPECT_EQ(*missing, std::nullopt);
    const auto folderRead = ReadDiskFile(folder.path());
    ASSERT_FALSE(folderRead.ok());
    EXPECT_EQ(folderRead.reason(), "Cannot read " + folder.path() + ": it is not a file.");
    ASSERT_EQ(::mkfifo((folder / "fifo.h").c_str(), 0600), 0);
    EXPECT_FALSE(ReadDiskFile(folder / "fifo.h").ok());
    WriteFile(folder / "over.h", std::string(kMaxTextFileBytes + 1, 'z'));
    const auto over = ReadDiskFile(folder / "over.h");
    ASSERT_FALSE(over.ok());
    // The limit stands here as a literal, 4 * 1024 * 1024, and is not built from
    // kMaxTextFileBytes, so a change of the constant has to be made here too.
    EXPECT_EQ(over.reason(),
              "Cannot read " + (folder / "over.h") + ": it is larger than 4194304 bytes.");
}

TEST(TextFile, ReplacingKeepsSymbolicLinks) {
    namespace fs = std::filesystem;
    TempDir folder;
    fs::create_directory(folder / "kept");
    WriteFile(folder / "kept/settings.json", "old");
    // A relative target counts from the link's own folder, not from the working directory.
    // chain.json leads to link.json and that to kept/settings.json, so two links are followed.
    fs::create_symlink("kept/settings.json", folder / "link.json");
    fs::create_symlink("link.json", folder / "chain.json");
    RecordingFileReplacer files;
    for (const char* name : {"link.json", "chain.json"}) {
        // The link's name doubles as the new content, so the second round cannot pass on what the
        // first one wrote.
        ASSERT_TRUE(ReplaceTextFile(files, folder / name, name).ok());
        EXPECT_TRUE(fs::is_symlink(folder / name));
        EXPECT_EQ(ReadTextFile(folder / "kept/settings.json"), name);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "kept"), {}), 1)
        << "no temporary file left beside the target";

    fs::create_symlink("missing/none.json", folder / "dangling.json");
    EXPECT_EQ(ReplaceTextFile(files, folder / "dangling.json", "x").reason(),
              "Cannot write " + (folder / "dangling.json") + ": No such file or directory.");
    // A link to itself never reaches a file. The replacement must fail and leave the link as it
    // was, not put a regular file in its place.
    fs::create_symlink("loop.json", folder / "loop.json");
    EXPECT_EQ(ReplaceTextFile(files, folder / "loop.json", "x").reason(),
              "Cannot write " + (folder / "loop.json") + ": Too many levels of symbolic links.");
    EXPECT_TRUE(fs::is_symlink(folder / "loop.json"));
}

}  // namespace
