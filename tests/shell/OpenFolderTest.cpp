// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/OpenFolder.h"

#include <gtest/gtest.h>

#include "support/TestServices.h"

namespace {

// Checks that opening a folder looks up xdg-open and starts it with the folder, and that a missing
// handler leads to a message instead of a start.
class OpenFolderTest : public ::testing::Test, protected TestServices {};

TEST_F(OpenFolderTest, StartsTheDesktopsHandlerOnTheFolderAsOneArgument) {
    folders.programs["xdg-open"] = "/usr/bin/xdg-open";
    // A shell would split this path at the blank and run what follows the semicolon. It has to
    // arrive whole, as a single argument.
    const std::string folder = "/home/a b/Arduino/TW_032912_0134; rm -rf ~";
    EXPECT_TRUE(OpenFolder(folder, folders, launcher, prompter));
    ASSERT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(launcher.starts[0].program, "/usr/bin/xdg-open");
    EXPECT_EQ(launcher.starts[0].arguments, std::vector<std::string>{folder});
    EXPECT_TRUE(prompter.shown().empty());
}

TEST_F(OpenFolderTest, SaysWhyWhenThereIsNoHandler) {
    // No program is registered in this test, so the lookup fails before anything is started.
    EXPECT_FALSE(OpenFolder("/home/u/Arduino/TW_1", folders, launcher, prompter));
    EXPECT_TRUE(launcher.starts.empty());
    ASSERT_EQ(prompter.shown().size(), 1u);
    EXPECT_EQ(prompter.shown()[0].text,
              "Unable to open the folder:\n\n/home/u/Arduino/TW_1\n\nNo file manager was found "
              "(xdg-open is not installed).");
}

}  // namespace
