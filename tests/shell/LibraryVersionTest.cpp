// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/LibraryVersion.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"
#include "support/TestServices.h"

namespace {

// Checks how the installed library's version is read from its header, and which library generation
// and sketch extension follow from it. The table writes each header into a fresh folder, reads the
// version text, then resolves the generation from the same folder. The separate tests cover forced
// choices, which do not depend on the header, and the message that shows the version to the user.
// A missing header is no error in either: it gives the older generation and an empty version.
struct Case {
    const char* header;
    const char* text;
    LibraryGeneration generation;
};

constexpr LibraryGeneration k08 = LibraryGeneration::V08x;
constexpr LibraryGeneration k09 = LibraryGeneration::V09x;

class LibraryVersionCases : public ::testing::TestWithParam<Case> {};

TEST_P(LibraryVersionCases, ReadsTheDefineAndResolvesTheGeneration) {
    const Case& c = GetParam();
    TempDir libraries;
    WriteFile(libraries / "Tidewarden/Tidewarden.h", c.header);
    EXPECT_EQ(ReadLibraryVersionText(libraries.path()), c.text);
    // Left at its default choice, which lets the header decide; a forced choice would make the
    // rows meaningless.
    LibraryVersion version;
    ResolveLibraryVersion(version, libraries.path());
    EXPECT_EQ(version.generation, c.generation);
    // The extension follows from the resolved generation alone: ".ino" for 0.9.x and ".pde"
    // otherwise.
    EXPECT_EQ(version.SketchExtension(), c.generation == k09 ? ".ino" : ".pde");
}

INSTANTIATE_TEST_SUITE_P(
    Headers, LibraryVersionCases,
    ::testing::Values(Case{"#define Tidewarden_Version \"0.9.2\"\n", "0.9.2", k09},
                      Case{"#define Tidewarden_Version \"0.8.5\"\r\n", "0.8.5", k08},
                      Case{"#define Tidewarden_Version \"1.0.0\"\n", "1.0.0", k08},
                      Case{"#define Tidewarden_Version \"0.10\"\n", "0.10", k08},
                      Case{"#define Tidewarden_Version 0..9\n", "0..9", k09},
                      Case{"#define Tidewarden_Version 0\n", "0", k08},
                      Case{"  \t  #define Tidewarden_Version 0.9.1\n", "0.9.1", k09},
                      Case{"#define\tTidewarden_Version\t\"0.9\"\r\n", "0.9", k09},
                      Case{"// #define Tidewarden_Version 0.9\n", "", k08},
                      Case{"#define Tidewarden_Version\n#define Tidewarden_Version 0.9.3\n",
                           "0.9.3", k09},
                      Case{"#defineTidewarden_Version 0.9\n", "0.9", k09},
                      Case{"#define Other 1\n#define Tidewarden_Version \"0.8.3\"\n#define "
                           "Tidewarden_Version 0.9\n",
                           "0.8.3", k08},
                      Case{"#DEFINE Tidewarden_Version 0.9\n", "", k08},
                      Case{"#define tidewarden_version 0.9\n", "", k08},
                      Case{"#define Tidewarden_Version \"\"\n", "", k08}, Case{"", "", k08}));

TEST(LibraryVersion, ForcedChoicesNeverReadTheHeader) {
    TempDir libraries;
    WriteFile(libraries / "Tidewarden/Tidewarden.h", "#define Tidewarden_Version 0.9\n");
    // Each version here starts with the generation opposite to the expected one, so a pass shows
    // that resolving really set it. This one must also ignore the 0.9 in the header.
    LibraryVersion forced08{LibraryChoice::Force08x, k09};
    ResolveLibraryVersion(forced08, libraries.path());
    EXPECT_EQ(forced08.generation, k08);
    LibraryVersion forced09{LibraryChoice::Force09x, k08};
    ResolveLibraryVersion(forced09, "/nonexistent");
    EXPECT_EQ(forced09.SketchExtension(), ".ino");
    // With no header to read, detection falls back to V08x instead of keeping the generation it
    // had.
    LibraryVersion detected{LibraryChoice::Autodetect, k09};
    ResolveLibraryVersion(detected, "/nonexistent");
    EXPECT_EQ(detected.generation, k08);
}

TEST(LibraryVersion, ShowsFolderAndVersion) {
    TestServices t;
    const std::string& libraries = t.arduino.paths.LibrariesFolder;
    // The header does not exist yet, so the first message has an empty version. The second call
    // shows 0.9.2, so the header is read on each call and not remembered.
    ShowLibraryVersion(libraries, t.prompter);
    WriteFile(libraries + "/Tidewarden/Tidewarden.h", "#define Tidewarden_Version \"0.9.2\"\n");
    ShowLibraryVersion(libraries, t.prompter);
    const std::vector<ScriptedPrompter::Shown>& shown = t.prompter.shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text,
              "Installed library version information:\n\nFolder:  " + libraries + "\n\nVersion:  ");
    EXPECT_EQ(shown[1].text, "Installed library version information:\n\nFolder:  " + libraries +
                                 "\n\nVersion:  0.9.2");
    EXPECT_EQ(shown[1].icon, MessageIcon::Information);
}

}  // namespace
