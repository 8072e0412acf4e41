#include "shell/LibraryVersion.h"

#include <gtest/gtest.h>

#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"

namespace {

struct Case {
    const char* header;
    const char* text;
    int generation;
};

class LibraryVersionCases : public ::testing::TestWithParam<Case> {};

TEST_P(LibraryVersionCases, ReadsTheDefineAndResolvesTheGeneration) {
    const Case& c = GetParam();
    TempDir libraries;
    WriteFile(libraries / "Tidewarden/Tidewarden.h", c.header);
    EXPECT_EQ(ReadLibraryVersionText(libraries.path()), c.text);
    LibraryVersion version;
    ResolveLibraryVersion(version, libraries.path());
    EXPECT_EQ(version.generation, c.generation);
    EXPECT_EQ(version.SketchExtension(), c.generation == 1 ? ".ino" : ".pde");
}

INSTANTIATE_TEST_SUITE_P(
    Headers, LibraryVersionCases,
    ::testing::Values(Case{"#define Tidewarden_Version \"0.9.2\"\n", "0.9.2", 1},
                      Case{"#define Tidewarden_Version \"0.8.5\"\r\n", "0.8.5", 0},
                      Case{"#define Tidewarden_Version \"1.0.0\"\n", "1.0.0", 0},
                      Case{"#define Tidewarden_Version \"0.10\"\n", "0.10", 0},
                      Case{"#define Tidewarden_Version 0..9\n", "0..9", 1},
                      Case{"#define Tidewarden_Version 0\n", "0", 0},
                      Case{"  \t  #define Tidewarden_Version 0.9.1\n", "0.9.1", 1},
                      Case{"#define\tTidewarden_Version\t\"0.9\"\r\n", "0.9", 1},
                      Case{"// #define Tidewarden_Version 0.9\n", "", 0},
                      Case{"#define Tidewarden_Version\n#define Tidewarden_Version 0.9.3\n",
                           "0.9.3", 1},
                      Case{"#defineTidewarden_Version 0.9\n", "0.9", 1},
                      Case{"#define Other 1\n#define Tidewarden_Version \"0.8.3\"\n#define "
                           "Tidewarden_Version 0.9\n",
                           "0.8.3", 0},
                      Case{"#DEFINE Tidewarden_Version 0.9\n", "", 0},
                      Case{"#define tidewarden_version 0.9\n", "", 0},
                      Case{"#define Tidewarden_Version \"\"\n", "", 0}, Case{"", "", 0}));

TEST(LibraryVersion, ForcedChoicesNeverReadTheHeader) {
    TempDir libraries;
    WriteFile(libraries / "Tidewarden/Tidewarden.h", "#define Tidewarden_Version 0.9\n");
    LibraryVersion forced08{1, 1};
    ResolveLibraryVersion(forced08, libraries.path());
    EXPECT_EQ(forced08.generation, 0);
    LibraryVersion forced09{2, 0};
    ResolveLibraryVersion(forced09, "/nonexistent");
    EXPECT_EQ(forced09.SketchExtension(), ".ino");
    LibraryVersion detected{0, 1};
    ResolveLibraryVersion(detected, "/nonexistent");
    EXPECT_EQ(detected.generation, 0);
}

TEST(LibraryVersion, ShowsFolderAndVersion) {
    TempDir libraries;
    ScriptedPrompter prompter;
    ShowLibraryVersion(libraries.path(), prompter);
    WriteFile(libraries / "Tidewarden/Tidewarden.h", "#define Tidewarden_Version \"0.9.2\"\n");
    ShowLibraryVersion(libraries.path(), prompter);
    ASSERT_EQ(prompter.shown().size(), 2u);
    EXPECT_EQ(prompter.shown()[0].text, "Installed library version information:\n\nFolder:  " +
                                            libraries.path() + "\n\nVersion:  ");
    EXPECT_EQ(prompter.shown()[1].text, "Installed library version information:\n\nFolder:  " +
                                            libraries.path() + "\n\nVersion:  0.9.2");
    EXPECT_EQ(prompter.shown()[1].icon, MessageIcon::Information);
}

}  // namespace
