// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PosixProcessLauncher.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/TempDir.h"
#include "support/UserFolders.h"

namespace {

TEST(PosixProcessLauncher, StartedProgramInheritsNoOpenFileOfOurs) {
    TempDir folder;
    const std::string record = folder / "record";
    const int open = ::open((folder / "held").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(open, 0);
    // dup2 leaves close-on-exec off on the copy, so 50 stays closed in the started program only if
    // the launcher sees to it. The fixed number gives the script something to look for.
    ASSERT_EQ(::dup2(open, 50), 50);  // without close-on-exec
    PosixProcessLauncher launcher;
    // The argument after the script becomes its $0, the record's path. The script writes a second
    // file and moves it into place, so WaitForFile cannot read a half-written record.
    ASSERT_TRUE(launcher.Start("/bin/sh",
                               {"-c",
                                "if [ -e /proc/self/fd/50 ]; then r=inherited; else r=closed; fi; "
                                "echo $r > \"$0.part\" && /bin/mv \"$0.part\" \"$0\"",
                                record},
                               folder.path()));
    EXPECT_EQ(WaitForFile(record), "closed\n");
    ::close(50);
    ::close(open);
}

TEST(PosixProcessLauncher, ProgramThatCannotStartIsReported) {
    TempDir folder;
    PosixProcessLauncher launcher;
    EXPECT_FALSE(launcher.Start(folder / "missing", {}, {}));
    // The program exists here; only the working folder is missing.
    EXPECT_FALSE(launcher.Start("/bin/true", {}, folder / "missing"));
    EXPECT_FALSE(launcher.Start("", {}, {}));
}

}  // namespace
