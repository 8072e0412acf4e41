#include "shell/ArduinoEnvironment.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/PosixProcessLauncher.h"
#include "platform/XdgSystemFolders.h"
#include "shell/AppSettings.h"
#include "support/ScriptedPrompter.h"
#include "support/UserFolders.h"

namespace fs = std::filesystem;

namespace {

class ArduinoEnvironmentTest : public ::testing::Test {
protected:
    ArduinoEnvironment Initialise(AppSettings settings = {}) {
        ArduinoEnvironment environment;
        environment.Initialise(settings, folders, prompter);
        return environment;
    }

    UserFolders user;
    XdgSystemFolders folders;
    PosixProcessLauncher launcher;
    ScriptedPrompter prompter;
};

TEST_F(ArduinoEnvironmentTest, CreatesTheThreeFolders) {
    const ArduinoEnvironment environment = Initialise();
    EXPECT_EQ(environment.paths.IdeFolder, user.ideFolder());
    EXPECT_EQ(environment.paths.SketchbookFolder, user.sketchbook());
    EXPECT_EQ(environment.paths.LibrariesFolder, user.sketchbook() + "/libraries");
    EXPECT_TRUE(fs::is_directory(user.ideFolder()));
    EXPECT_TRUE(fs::is_directory(user.sketchbook() + "/libraries"));
    EXPECT_TRUE(prompter.shown().empty());
    EXPECT_FALSE(environment.ArduinoFound);
    EXPECT_EQ(environment.paths.SketchPath("TW_1", ".ino"), user.sketchbook() + "/TW_1/TW_1.ino");
}

TEST_F(ArduinoEnvironmentTest, TellsOncePerFolderThatCannotBeCreated) {
    WriteFile(user.sketchbook(), "a file where the sketchbook belongs");
    Initialise();
    const auto expected = [](const std::string& path) {
        return "Error creating directory:\n\n" + path + "\n\nSome functionality may not work.";
    };
    ASSERT_EQ(prompter.shown().size(), 2u);
    EXPECT_EQ(prompter.shown()[0].text, expected(user.sketchbook()));
    EXPECT_EQ(prompter.shown()[0].icon, MessageIcon::None);
    EXPECT_EQ(prompter.shown()[1].text, expected(user.sketchbook() + "/libraries"));
    EXPECT_EQ(ReadFile(user.sketchbook()), "a file where the sketchbook belongs");
}

TEST_F(ArduinoEnvironmentTest, FindsTheIdeInItsFolderThenOnThePath) {
    fs::create_directories(user.ideFolder());
    UserFolders::WriteIdeStandIn(user.ideFolder(), user.home() + "/record");
    UserFolders::WriteIdeStandIn(user.bin(), user.home() + "/record");
    EXPECT_EQ(FindArduinoIde(user.ideFolder(), folders), user.ideFolder() + "/arduino");
    EXPECT_EQ(FindArduinoIde(user.ideFolder() + "/", folders), user.ideFolder() + "/arduino");
    fs::remove(user.ideFolder() + "/arduino");
    fs::create_directory(user.ideFolder() + "/arduino");
    EXPECT_EQ(FindArduinoIde(user.ideFolder(), folders), user.bin() + "/arduino");
    fs::remove(user.bin() + "/arduino");
    EXPECT_EQ(FindArduinoIde(user.ideFolder(), folders), std::nullopt);
}

TEST_F(ArduinoEnvironmentTest, FolderTheSystemCannotGiveStaysEmpty) {
    struct NoKnownFolders : XdgSystemFolders {
        std::optional<std::string> ProgramFiles() override { return std::nullopt; }
        std::optional<std::string> Documents() override { return std::nullopt; }
    } none;
    const ArduinoPaths paths = EnsureFolders(none, prompter);
    EXPECT_EQ(paths.IdeFolder, "");
    EXPECT_EQ(paths.SketchbookFolder, "");
    EXPECT_EQ(paths.LibrariesFolder, "");
    EXPECT_TRUE(prompter.shown().empty());
    EXPECT_FALSE(fs::exists(user.home() + "/.local"));
}

TEST_F(ArduinoEnvironmentTest, IdeOnARelativeSearchPathEntryStillStarts) {
    const std::string record = user.home() + "/record";
    UserFolders::WriteIdeStandIn(user.bin(), record);
    const fs::path previous = fs::current_path();
    fs::current_path(fs::path(user.bin()).parent_path());
    setenv("PATH", "bin", 1);
    const ArduinoEnvironment environment = Initialise(AppSettings{1, 0, 1, 2});
    fs::current_path(previous);
    EXPECT_EQ(environment.ideProgram, user.bin() + "/arduino");
    EXPECT_TRUE(environment.LaunchSketch("TW_1", launcher, prompter));
    EXPECT_EQ(WaitForFile(record),
              user.ideFolder() + "\n" + user.sketchbook() + "/TW_1/TW_1.ino\n");
}

struct LaunchCase {
    int policy;
    bool fromButton;
    int answer;  // -1: no question expected
    bool launches;
};

class LaunchStepCases : public ArduinoEnvironmentTest,
                        public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(LaunchStepCases, LaunchesByPolicy) {
    const LaunchCase& c = GetParam();
    const std::string record = user.home() + "/record";
    fs::create_directories(user.ideFolder());
    UserFolders::WriteIdeStandIn(user.ideFolder(), record);
    const ArduinoEnvironment environment = Initialise(AppSettings{1, 1, 1, 2});
    ASSERT_TRUE(environment.ArduinoFound);
    if (c.answer >= 0) {
        prompter.ExpectQuestion("Do you want to launch arduino?", c.answer == 1);
    }
    environment.LaunchStep("TW_032912_0134", c.fromButton, c.policy, launcher, prompter);
    if (c.launches) {
        EXPECT_EQ(WaitForFile(record), user.ideFolder() + "\n" + user.sketchbook() +
                                           "/TW_032912_0134/TW_032912_0134.ino\n");
    } else {
        EXPECT_FALSE(fs::exists(record));
    }
    EXPECT_TRUE(prompter.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Policies, LaunchStepCases,
    ::testing::Values(LaunchCase{0, false, -1, true}, LaunchCase{1, false, 1, true},
                      LaunchCase{1, false, 0, false}, LaunchCase{2, false, -1, false},
                      LaunchCase{2, true, -1, true}, LaunchCase{1, true, -1, true}));

TEST_F(ArduinoEnvironmentTest, LaunchStepWithoutSketchOrIdeDoesNothing) {
    const std::string record = user.home() + "/record";
    fs::create_directories(user.ideFolder());
    UserFolders::WriteIdeStandIn(user.ideFolder(), record);
    ArduinoEnvironment environment = Initialise();
    environment.LaunchStep("", false, 0, launcher, prompter);
    environment.LaunchStep("", true, 1, launcher, prompter);
    environment.ArduinoFound = false;
    environment.LaunchStep("TW_1", true, 0, launcher, prompter);
    EXPECT_TRUE(prompter.shown().empty());
    EXPECT_FALSE(fs::exists(record));
}

TEST_F(ArduinoEnvironmentTest, StandardModeOpensThePdeSketch) {
    const std::string record = user.home() + "/record";
    UserFolders::WriteIdeStandIn(user.bin(), record);
    const ArduinoEnvironment environment = Initialise(AppSettings{1, 0, 0, 2});
    EXPECT_EQ(environment.libraryVersion.generation, 1);
    environment.LaunchStep("TW_1", false, 0, launcher, prompter);
    EXPECT_EQ(WaitForFile(record),
              user.ideFolder() + "\n" + user.sketchbook() + "/TW_1/TW_1.pde\n");
}

TEST_F(ArduinoEnvironmentTest, SketchNameReachesTheIdeAsOneArgument) {
    const std::string record = user.home() + "/record";
    UserFolders::WriteIdeStandIn(user.bin(), record);
    const ArduinoEnvironment environment = Initialise(AppSettings{1, 0, 1, 1});
    environment.LaunchSketch("a b;$(touch x)", launcher, prompter);
    EXPECT_EQ(WaitForFile(record),
              user.ideFolder() + "\n" + user.sketchbook() + "/a b;$(touch x)/a b;$(touch x).pde\n");
    EXPECT_FALSE(fs::exists(user.ideFolder() + "/x"));
}

TEST_F(ArduinoEnvironmentTest, FailedLaunchAndRestartAreReported) {
    const std::string script = user.bin() + "/arduino";
    WriteFile(script, "not a program");
    ::chmod(script.c_str(), 0755);
    const ArduinoEnvironment environment = Initialise();
    ASSERT_TRUE(environment.ArduinoFound);
    EXPECT_FALSE(environment.LaunchSketch("TW_1", launcher, prompter));

    struct MissingSelf : XdgSystemFolders {
        std::string SelfExecutable() override { return "/nonexistent/twgen"; }
    } missing;
    EXPECT_FALSE(RestartProgram(missing, launcher, prompter));
    EXPECT_EQ(prompter.messages(),
              (std::vector<std::string>{"Failed to launch arduino.exe", "Failed to restart"}));
}

TEST_F(ArduinoEnvironmentTest, RestartStartsThisProgramWithNoArgumentsHere) {
    const std::string record = user.home() + "/record";
    UserFolders::WriteIdeStandIn(user.bin(), record);
    struct StandInSelf : XdgSystemFolders {
        explicit StandInSelf(std::string program) : program_(std::move(program)) {}
        std::string SelfExecutable() override { return program_; }
        std::string program_;
    } self(user.bin() + "/arduino");
    EXPECT_TRUE(RestartProgram(self, launcher, prompter));
    EXPECT_EQ(WaitForFile(record), fs::current_path().string() + "\n");
    EXPECT_TRUE(prompter.shown().empty());
}

}  // namespace
