// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ArduinoEnvironment.h"

#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "shell/AppSettings.h"
#include "support/InitialisedArduino.h"
#include "support/TestServices.h"

namespace fs = std::filesystem;

namespace {

// The environment found on fake folders under the test's root: programs in
// root/.local/opt, documents in root.
class ArduinoEnvironmentTest : public ::testing::Test, protected TestServices {
protected:
    // Sets the known folders before any test body runs; ideFolder() and sketchbook() below rely on
    // this layout.
    ArduinoEnvironmentTest() { KnownFoldersInRoot(".local/opt"); }

    // The IDE is looked for during this call, so a test that needs one must write it first.
    ArduinoEnvironment Initialise(const AppSettings& appSettings = {}) {
        return InitialisedArduino(appSettings, folders, files, prompter);
    }

    // An executable "arduino" (or another name) in the folder.
    static std::string WriteIde(const std::string& folder, const std::string& name = "arduino") {
        const std::string program = folder + "/" + name;
        // Written before the mode is changed. The execute permission matters because the search
        // passes over files that lack it.
        WriteFile(program, "#!/bin/sh\n");
        ::chmod(program.c_str(), 0755);
        return program;
    }

    // Must match the programs folder set in the constructor.
    std::string ideFolder() const { return root / ".local/opt/Tidewarden Controller"; }
    std::string sketchbook() const { return root / "Arduino"; }

    // A sketch as a writer names it in the sketchbook.
    SketchName Sketch(const std::string& name, const std::string& extension = ".ino") const {
        // Folder and file share the sketch's name: TW_1 becomes Arduino/TW_1/TW_1.ino under the
        // root.
        return {name, extension, sketchbook() + "/" + name + "/" + name + extension};
    }
};

TEST_F(ArduinoEnvironmentTest, CreatesTheThreeFolders) {
    const ArduinoEnvironment environment = Initialise();
    EXPECT_EQ(environment.paths.IdeFolder, ideFolder());
    EXPECT_EQ(environment.paths.SketchbookFolder, sketchbook());
    EXPECT_EQ(environment.paths.LibrariesFolder, sketchbook() + "/libraries");
    EXPECT_TRUE(fs::is_directory(ideFolder()));
    EXPECT_TRUE(fs::is_directory(sketchbook() + "/libraries"));
    // The order counts too: the sketchbook has to exist before the libraries folder can be made
    // inside it.
    EXPECT_EQ(files.calls(),
              (std::vector<std::string>{"make folder " + ideFolder(), "make folder " + sketchbook(),
                                        "make folder " + sketchbook() + "/libraries"}))
        << "each level is made, and put on the disk, through the replacer";
    EXPECT_TRUE(prompter.shown().empty());
    // The folder was only just created and no program was written, so there is no IDE to find.
    EXPECT_FALSE(environment.ArduinoFound);
    EXPECT_EQ(environment.paths.SketchPath("TW_1", ".ino"), sketchbook() + "/TW_1/TW_1.ino");
}

TEST_F(ArduinoEnvironmentTest, TellsOncePerFolderThatCannotBeCreated) {
    // A plain file in this place blocks the sketchbook and also the libraries folder below it,
    // which makes two messages. The IDE folder lies elsewhere and is created without one.
    WriteFile(sketchbook(), "a file where the sketchbook belongs");
    Initialise();
    const auto expected = [](const std::string& path) {
        return "Error creating directory:\n\n" + path + "\n\nSome functionality may not work.";
    };
    ASSERT_EQ(prompter.shown().size(), 2u);
    EXPECT_EQ(prompter.shown()[0].text, expected(sketchbook()));
    EXPECT_EQ(prompter.shown()[0].icon, MessageIcon::None);
    EXPECT_EQ(prompter.shown()[1].text, expected(sketchbook() + "/libraries"));
    // The file in the way is neither replaced nor emptied.
    EXPECT_EQ(ReadFile(sketchbook()), "a file where the sketchbook belongs");
}

// The IDE folder goes before the search path, and having no program in either gives nullopt.
TEST_F(ArduinoEnvironmentTest, FindsTheIdeInItsFolderThenOnThePath) {
    fs::create_directories(ideFolder());
    WriteIde(ideFolder());
    folders.programs["arduino"] = "/usr/bin/arduino";
    EXPECT_EQ(FindArduinoIde(ideFolder(), folders), ideFolder() + "/arduino");
    // A trailing slash on the folder must not end up doubled in the program's path.
    EXPECT_EQ(FindArduinoIde(ideFolder() + "/", folders), ideFolder() + "/arduino");
    fs::remove(ideFolder() + "/arduino");
    // A folder named arduino is not a program, so the search must go on to the path.
    fs::create_directory(ideFolder() + "/arduino");
    EXPECT_EQ(FindArduinoIde(ideFolder(), folders), "/usr/bin/arduino");
    folders.programs.clear();
    EXPECT_EQ(FindArduinoIde(ideFolder(), folders), std::nullopt);
}

TEST_F(ArduinoEnvironmentTest, TheArduinoIde2IsFoundWhenNoArduinoIs) {
    fs::create_directories(ideFolder());
    WriteIde(ideFolder(), "arduino-ide_2.9.1_Linux_64bit.AppImage");
    // The versions have to be compared as numbers: 2.10.0 is newer than 2.9.1, although as text
    // "2.10" sorts before "2.9".
    const std::string newer = WriteIde(ideFolder(), "arduino-ide_2.10.0_Linux_64bit.AppImage");
    // A higher version, but without the execute permission it must be passed over.
    WriteFile(ideFolder() + "/arduino-ide_2.11.0_Linux_64bit.AppImage", "not executable");
    // Executable and the highest version of them all, but not an AppImage, so the name must rule
    // it out.
    WriteIde(ideFolder(), "arduino-ide_2.12.0_Linux_64bit.zip");
    struct Step {
        std::string what;
        std::function<void()> add;
        std::string found;
    };
    // Each step adds a program the search prefers to those before it.
    const Step steps[] = {
        {"the newest executable AppImage in the IDE folder", [] {}, newer},
        {"arduino-ide on the search path",
         [this] { folders.programs["arduino-ide"] = "/usr/bin/arduino-ide"; },
         "/usr/bin/arduino-ide"},
        {"arduino on the search path", [this] { folders.programs["arduino"] = "/usr/bin/arduino"; },
         "/usr/bin/arduino"},
        {"arduino in the IDE folder", [this] { WriteIde(ideFolder()); }, ideFolder() + "/arduino"},
    };
    for (const Step& step : steps) {
        // Nothing added earlier is removed, so each result shows a preference and not merely what
        // is available.
        step.add();
        EXPECT_EQ(FindArduinoIde(ideFolder(), folders), step.found) << step.what;
    }
}

// Once found, an AppImage is handled like the arduino program: it gets the sketch's path as its
// only argument and starts in the IDE folder.
TEST_F(ArduinoEnvironmentTest, AnAppImageIsStartedAsTheIdeIs) {
    fs::create_directories(ideFolder());
    const std::string appImage = WriteIde(ideFolder(), "arduino-ide_2.3.2_Linux_64bit.AppImage");
    const ArduinoEnvironment environment =
        Initialise({.DevelopmentLibraries = LibraryMode::Development,
                    .DevLibraryVersion = LibraryChoice::Force09x});
    EXPECT_TRUE(environment.ArduinoFound);
    EXPECT_EQ(environment.ideProgram, appImage);
    ASSERT_TRUE(environment.LaunchSketch(Sketch("TW_1"), launcher, prompter));
    ASSERT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(launcher.starts[0].program, appImage);
    EXPECT_EQ(launcher.starts[0].arguments,
              std::vector<std::string>{sketchbook() + "/TW_1/TW_1.ino"});
    EXPECT_EQ(launcher.starts[0].workingFolder, ideFolder());
}

TEST_F(ArduinoEnvironmentTest, FolderTheSystemCannotGiveStaysEmpty) {
    // Stands for a system that cannot name these folders, as opposed to folders that cannot be
    // created.
    folders.programFiles.reset();
    folders.documents.reset();
    const ArduinoPaths paths = EnsureFolders(folders, files, prompter);
    EXPECT_EQ(paths.IdeFolder, "");
    EXPECT_EQ(paths.SketchbookFolder, "");
    // The libraries folder lies in the sketchbook, so it stays empty along with it.
    EXPECT_EQ(paths.LibrariesFolder, "");
    // A folder without a path is not attempted, and so there is no message about a failed
    // creation.
    EXPECT_TRUE(prompter.shown().empty());
}

// One row: the user's launch policy, what set off the launch step, the answer to the question if
// one is due, and whether the IDE starts.
struct LaunchCase {
    LaunchPolicy policy;
    LaunchTrigger trigger;
    int answer;  // -1: no question expected
    bool launches;
};

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class LaunchStepCases : public ArduinoEnvironmentTest,
                        public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(LaunchStepCases, LaunchesByPolicy) {
    const LaunchCase& c = GetParam();
    fs::create_directories(ideFolder());
    const std::string program = WriteIde(ideFolder());
    const ArduinoEnvironment environment =
        Initialise({.DevelopmentLibraries = LibraryMode::Development,
                    .DevLibraryVersion = LibraryChoice::Force09x});
    ASSERT_TRUE(environment.ArduinoFound);
    // A row with -1 scripts no question; otherwise 1 answers yes and 0 answers no.
    if (c.answer >= 0) {
        prompter.ExpectQuestion(kLaunchQuestion, c.answer == 1);
    }
    environment.LaunchStep(Sketch("TW_032912_0134"), c.trigger, c.policy, launcher, prompter);
    if (c.launches) {
        ASSERT_EQ(launcher.starts.size(), 1u);
        EXPECT_EQ(launcher.starts[0].program, program);
        EXPECT_EQ(launcher.starts[0].arguments,
                  std::vector<std::string>{sketchbook() + "/TW_032912_0134/TW_032912_0134.ino"});
        EXPECT_EQ(launcher.starts[0].workingFolder, ideFolder());
    } else {
        EXPECT_TRUE(launcher.starts.empty());
    }
    // Checks messages() and not shown(), because shown() also holds the question that some rows
    // expect.
    EXPECT_TRUE(prompter.messages().empty());
}

// The policy governs only the launch after generating. The launch button is itself the user's
// wish, so it starts the IDE even under Never and does not ask under Ask.
INSTANTIATE_TEST_SUITE_P(
    Policies, LaunchStepCases,
    ::testing::Values(LaunchCase{LaunchPolicy::Always, LaunchTrigger::Generate, -1, true},
                      LaunchCase{LaunchPolicy::Ask, LaunchTrigger::Generate, 1, true},
                      LaunchCase{LaunchPolicy::Ask, LaunchTrigger::Generate, 0, false},
                      LaunchCase{LaunchPolicy::Never, LaunchTrigger::Generate, -1, false},
                      LaunchCase{LaunchPolicy::Never, LaunchTrigger::LaunchButton, -1, true},
                      LaunchCase{LaunchPolicy::Ask, LaunchTrigger::LaunchButton, -1, true}));

TEST_F(ArduinoEnvironmentTest, LaunchStepWithoutSketchOrIdeDoesNothing) {
    fs::create_directories(ideFolder());
    WriteIde(ideFolder());
    ArduinoEnvironment environment = Initialise();
    // An empty sketch name means that there is nothing to open, and neither the Always policy nor
    // the button may start the IDE on its own.
    environment.LaunchStep({}, LaunchTrigger::Generate, LaunchPolicy::Always, launcher, prompter);
    environment.LaunchStep({}, LaunchTrigger::LaunchButton, LaunchPolicy::Ask, launcher, prompter);
    // The program is still on the disk; the flag alone has to hold back the launch.
    environment.ArduinoFound = false;
    environment.LaunchStep(Sketch("TW_1"), LaunchTrigger::LaunchButton, LaunchPolicy::Always,
                           launcher, prompter);
    EXPECT_TRUE(prompter.shown().empty());
    EXPECT_TRUE(launcher.starts.empty());
}

// The sketch opened is the file written, whatever the library generation has
// become since: a .pde sketch of the standard page, or of the 0.8.x library
// before the Settings dialog forced 0.9.x.
TEST_F(ArduinoEnvironmentTest, LaunchOpensTheSketchAsItWasWritten) {
    folders.programs["arduino"] = "/usr/bin/arduino";
    ArduinoEnvironment environment = Initialise({.DevelopmentLibraries = LibraryMode::Development,
                                                 .DevLibraryVersion = LibraryChoice::Force08x});
    // Named while the 0.8.x library is in force, with the path fixed at this point.
    const SketchName written = Sketch("TW_010227_1008", ".pde");
    environment.Refresh(LibraryChoice::Force09x, folders);
    // Makes sure that the generation has really changed; otherwise the check of the path below
    // would prove nothing.
    ASSERT_EQ(environment.libraryVersion.generation, LibraryGeneration::V09x);
    environment.LaunchStep(written, LaunchTrigger::LaunchButton, LaunchPolicy::Never, launcher,
                           prompter);
    ASSERT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(launcher.starts[0].program, "/usr/bin/arduino");
    // The .pde path is passed on as written, not rebuilt from the sketch's name and the current
    // generation.
    EXPECT_EQ(launcher.starts[0].arguments, std::vector<std::string>{written.path});
}

}  // namespace
