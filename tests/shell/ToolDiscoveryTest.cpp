// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ToolDiscovery.h"

#include <functional>

#include <gtest/gtest.h>

#include "support/CaseName.h"

#include "support/ArduinoTree.h"
#include "support/FakeSystemFolders.h"
#include "support/TempDir.h"

namespace {

// What one layout of tools should be found as; each path relative to the
// tree's root, empty for not found.
struct Layout {
    const char* name;
    // Lays the tools out in a fresh tree, before the discovery runs.
    std::function<void(ArduinoTree&)> install;
    ArduinoTools expected;
};

// The slash belongs to the prefix, so that a sibling folder does not match: with root "/tmp/a",
// "/tmp/a/bin/x" becomes "bin/x" while "/tmp/ab/x" stays whole. An empty path, a tool not found,
// stays empty too.
std::string Relative(const std::string& path, const std::string& root) {
    return path.starts_with(root + "/") ? path.substr(root.size() + 1) : path;
}

// Works on its own copy, so the caller keeps the absolute paths. A path added to ArduinoTools
// needs an entry in this list and a comparison in the test below, or it goes unchecked.
ArduinoTools RelativeTools(ArduinoTools tools, const std::string& root) {
    for (std::string* path : {&tools.ide1, &tools.ide1Root, &tools.ide2, &tools.cli, &tools.avrdude,
                              &tools.avrdudeConfig, &tools.dataFolder, &tools.avrCore}) {
        *path = Relative(*path, root);
    }
    return tools;
}

// Relative to the tree's root, like the expected paths built from it. The space in the name is
// part of what the discovery has to cope with.
const char* kIdeFolder = "home/.local/opt/Tidewarden Controller";
const char* kData = "home/.arduino15";

// Starts from what every layout shares: the home folder is known, so the data folder is expected
// even with nothing installed. The callback fills in what the layout adds; a field it leaves alone
// is expected to be empty.
ArduinoTools Tools(std::function<void(ArduinoTools&)> set) {
    ArduinoTools expected;
    expected.dataFolder = kData;
    set(expected);
    return expected;
}

class ToolDiscovery : public ::testing::TestWithParam<Layout> {};

TEST_P(ToolDiscovery, FindsEachToolWhereItIs) {
    TempDir root;
    ArduinoTree tree(root.path());
    GetParam().install(tree);
    FakeSystemFolders folders;
    folders.home = tree.home();
    // Has to come after install(), which is what puts programs on the tree's path; copied earlier,
    // the fake folders would miss them.
    for (const auto& [name, path] : tree.onPath()) {
        folders.programs[name] = path;
    }
    const ArduinoTools found = FindArduinoTools({tree.ideFolder(), tree.home()}, folders);
    const ArduinoTools tools = RelativeTools(found, root.path());
    const ArduinoTools& expected = GetParam().expected;
    EXPECT_EQ(tools.ide1, expected.ide1);
    EXPECT_EQ(tools.ide1Root, expected.ide1Root);
    EXPECT_EQ(tools.ide2, expected.ide2);
    EXPECT_EQ(tools.cli, expected.cli);
    EXPECT_EQ(tools.avrdude, expected.avrdude);
    EXPECT_EQ(tools.avrdudeConfig, expected.avrdudeConfig);
    EXPECT_EQ(tools.dataFolder, expected.dataFolder);
    EXPECT_EQ(tools.avrCore, expected.avrCore);
    // Compares with found, not tools, because FindArduinoIde returns a path that still has the
    // root in it. The value_or("") makes "no IDE" equal to an empty IdeProgram().
    EXPECT_EQ(FindArduinoIde(tree.ideFolder(), folders).value_or(""), found.IdeProgram())
        << "Launch and the discovery agree";
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ToolDiscovery,
    ::testing::Values(
        Layout{"NothingInstalled", [](ArduinoTree&) {}, Tools([](ArduinoTools&) {})},
        Layout{"Ide1UnpackedInTheIdeFolder", [](ArduinoTree& tree) { tree.Ide1InIdeFolder(); },
               Tools([](ArduinoTools& tools) {
                   tools.ide1 = std::string(kIdeFolder) + "/arduino";
                   tools.ide1Root = kIdeFolder;
                   // Its own avrdude, which needs its configuration.
                   tools.avrdude = std::string(kIdeFolder) + "/hardware/tools/avr/bin/avrdude";
                   tools.avrdudeConfig =
                       std::string(kIdeFolder) + "/hardware/tools/avr/etc/avrdude.conf";
               })},
        Layout{"Ide1FromDebian",
               [](ArduinoTree& tree) {
                   tree.Ide1Debian();
                   tree.AvrdudeOnPath();
               },
               Tools([](ArduinoTools& tools) {
                   tools.ide1 = "usr/bin/arduino";
                   tools.ide1Root = "usr/share/arduino";
                   // This avrdude comes from the path and is expected without a configuration
                   // file, so avrdudeConfig stays empty.
                   tools.avrdude = "bin/avrdude";
               })},
        Layout{"Ide2AppImageNewestByVersion",
               [](ArduinoTree& tree) {
                   // The versions are chosen to tell numbers from text: compared as text, "2.9.1"
                   // comes after "2.10.0" because '9' is greater than '1', and the older image
                   // would win.
                   tree.Ide2AppImage("2.9.1");
                   tree.Ide2AppImage("2.10.0");
               },
               Tools([](ArduinoTools& tools) {
                   tools.ide2 =
                       std::string(kIdeFolder) + "/arduino-ide_2.10.0_Linux_64bit.AppImage";
               })},
        Layout{"Ide2UnpackedBringsItsArduinoCli", [](ArduinoTree& tree) { tree.Ide2Unpacked(); },
               Tools([](ArduinoTools& tools) {
                   tools.ide2 = "bin/arduino-ide";
                   tools.cli =
                       "opt/arduino-ide_2.3.2_Linux_64bit/resources/app/lib/backend/"
                       "resources/arduino-cli";
               })},
        Layout{"ArduinoCliOnThePathWithItsCoreAndAvrdude",
               [](ArduinoTree& tree) {
                   tree.CliOnPath(true);
                   // An older core that must lose. The expected 1.8.6 is not named in this
                   // function; it comes with CliOnPath(true).
                   tree.CoreInData("1.8.5");
                   tree.AvrdudeInData("6.3.0-arduino17");
                   tree.AvrdudeInData("7.1.0-arduino3");
               },
               Tools([](ArduinoTools& tools) {
                   tools.cli = "bin/arduino-cli";
                   tools.avrCore = std::string(kData) + "/packages/arduino/hardware/avr/1.8.6";
                   // 7.1.0-arduino3 beats 6.3.0-arduino17, so the number after "arduino" must not
                   // outweigh the version before it. The configuration has to come from the same
                   // version's folder as the program.
                   tools.avrdude = std::string(kData) +
                                   "/packages/arduino/tools/avrdude/7.1.0-arduino3/bin/avrdude";
                   tools.avrdudeConfig = std::string(kData) +
                                         "/packages/arduino/tools/avrdude/7.1.0-arduino3/etc/"
                                         "avrdude.conf";
               })},
        Layout{"AvrdudeOnThePathComesBeforeTheArduinoOne",
               [](ArduinoTree& tree) {
                   // With false there is no core, so avrCore stays empty although arduino-cli is
                   // found.
                   tree.CliInLocalBin(false);
                   tree.AvrdudeInData("7.1.0-arduino3");
                   tree.AvrdudeOnPath();
               },
               Tools([](ArduinoTools& tools) {
                   tools.cli = "home/.local/bin/arduino-cli";
                   tools.avrdude = "bin/avrdude";
               })},
        Layout{"BothIdesLaunchTheFirst",
               [](ArduinoTree& tree) {
                   tree.Ide1Debian();
                   // Without an argument the image is version 2.3.2, as the expected name shows.
                   // Finding one IDE must not hide the other, so both fields are filled.
                   tree.Ide2AppImage();
               },
               Tools([](ArduinoTools& tools) {
                   tools.ide1 = "usr/bin/arduino";
                   tools.ide1Root = "usr/share/arduino";
                   tools.ide2 = std::string(kIdeFolder) + "/arduino-ide_2.3.2_Linux_64bit.AppImage";
               })}),
    CaseName());

TEST(ToolDiscovery, WithoutAHomeNeitherLocalBinNorTheDataFolderIsLookedIn) {
    TempDir root;
    ArduinoTree tree(root.path());
    // Both tools do exist under the tree's home. They stay unfound because the home is left out
    // twice, in the fake folders and in the second argument, and not because the files are absent.
    tree.CliInLocalBin(true);
    tree.AvrdudeInData("7.1");
    FakeSystemFolders folders;
    const ArduinoTools tools = FindArduinoTools({tree.ideFolder(), {}}, folders);
    EXPECT_EQ(tools.cli, "");
    EXPECT_EQ(tools.avrdude, "");
    EXPECT_EQ(tools.dataFolder, "");
    EXPECT_FALSE(tools.CanCompile());
}

TEST(ToolDiscovery, CompilingNeedsTheIde1OrArduinoCliWithItsCore) {
    ArduinoTools tools;
    EXPECT_FALSE(tools.CanCompile());
    tools.ide2 = "/x/arduino-ide";
    EXPECT_FALSE(tools.CanCompile()) << "the IDE 2 compiles only in its window";
    tools.cli = "/x/arduino-cli";
    // arduino-cli alone is not enough; it needs the AVR core as well.
    EXPECT_FALSE(tools.CanCompile());
    tools.avrCore = "/x/avr/1.8.6";
    EXPECT_TRUE(tools.CanCompile());
    EXPECT_EQ(tools.IdeProgram(), "/x/arduino-ide");
    // Clears arduino-cli and the core, so the next check shows that the IDE 1 is enough by itself.
    tools = {};
    tools.ide1 = "/usr/bin/arduino";
    EXPECT_TRUE(tools.CanCompile());
}

}  // namespace
