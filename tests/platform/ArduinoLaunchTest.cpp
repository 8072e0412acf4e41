// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ArduinoEnvironment.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/PosixFileReplacer.h"
#include "platform/PosixProcessLauncher.h"
#include "platform/XdgSystemFolders.h"
#include "shell/AppSettings.h"
#include "support/InitialisedArduino.h"
#include "support/ScriptedPrompter.h"
#include "support/UserFolders.h"

namespace fs = std::filesystem;

namespace {

// The IDE found on the real folders and started by the real launcher.
class ArduinoLaunchTest : public ::testing::Test {
protected:
    ArduinoEnvironment Initialise(const AppSettings& settings = {}) {
        return InitialisedArduino(settings, folders, files, prompter);
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    UserFolders user;
    XdgSystemFolders folders;
    PosixFileReplacer files;
    PosixProcessLauncher launcher;
    ScriptedPrompter prompter;

    // A sketch as a writer names it in the sketchbook.
    SketchName Sketch(const std::string& name, const std::string& extension = ".ino") const {
        // Sketch("TW_1") gives the path <sketchbook>/TW_1/TW_1.ino: the folder has the sketch's
        // name without the extension.
        return {name, extension, user.sketchbook() + "/" + name + "/" + name + extension};
    }
};

TEST_F(ArduinoLaunchTest, IdeOnARelativeSearchPathEntryStillStarts) {
    const std::string record = user.home() + "/record";
    UserFolders::WriteIdeStandIn(user.bin(), record);
    // The working folder belongs to the whole process, so it is kept here to be put back for the
    // later tests.
    const fs::path previous = fs::current_path();
    fs::current_path(fs::path(user.bin()).parent_path());
    setenv("PATH", "bin", 1);
    const ArduinoEnvironment environment =
        Initialise({.DevLibraryVersion = LibraryChoice::Force09x});
    // Put back before the launch: a program path kept as "bin/arduino" would no longer resolve, so
    // the environment has to hold the absolute one.
    fs::current_path(previous);
    EXPECT_EQ(environment.ideProgram, user.bin() + "/arduino");
    EXPECT_TRUE(environment.LaunchSketch(Sketch("TW_1"), launcher, prompter));
    EXPECT_EQ(WaitForFile(record),
              user.ideFolder() + "\n" + user.sketchbook() + "/TW_1/TW_1.ino\n");
}

TEST_F(ArduinoLaunchTest, TheArduinoIde2OnThePathOrAsAnAppImageStartsTheSame) {
    const std::string record = user.home() + "/record";
    const std::string appImage = "arduino-ide_2.3.2_Linux_64bit.AppImage";
    // Has its own record file, so the second launch below cannot be satisfied by what the first
    // one wrote.
    UserFolders::WriteIdeStandIn(user.ideFolder(), record + "-appimage", appImage);
    const ArduinoEnvironment fromFolder =
        Initialise({.DevLibraryVersion = LibraryChoice::Force09x});
    EXPECT_EQ(fromFolder.ideProgram, user.ideFolder() + "/" + appImage);
    EXPECT_TRUE(fromFolder.LaunchSketch(Sketch("TW_1"), launcher, prompter));
    EXPECT_EQ(WaitForFile(record + "-appimage"),
              user.ideFolder() + "\n" + user.sketchbook() + "/TW_1/TW_1.ino\n");

    // On the search path it comes first.
    UserFolders::WriteIdeStandIn(user.bin(), record, "arduino-ide");
    // The AppImage is still in the IDE folder here, so both candidates exist and the order of the
    // search decides.
    const ArduinoEnvironment onPath = Initialise({.DevLibraryVersion = LibraryChoice::Force09x});
    EXPECT_EQ(onPath.ideProgram, user.bin() + "/arduino-ide");
    EXPECT_TRUE(onPath.LaunchSketch(Sketch("TW_2"), launcher, prompter));
    EXPECT_EQ(WaitForFile(record),
              user.ideFolder() + "\n" + user.sketchbook() + "/TW_2/TW_2.ino\n");
    EXPECT_TRUE(prompter.shown().empty());
}

TEST_F(ArduinoLaunchTest, SketchNameReachesTheIdeAsOneArgument) {
    const std::string record = user.home() + "/record";
    UserFolders::WriteIdeStandIn(user.bin(), record);
    const ArduinoEnvironment environment =
        Initialise({.DevLibraryVersion = LibraryChoice::Force08x});
    // A shell would split this name at the space, end the command at the semicolon and run the
    // part in $(...). The result is not checked here; the recorded argument shows whether the
    // launch worked.
    environment.LaunchSketch(Sketch("a b;$(touch x)", ".pde"), launcher, prompter);
    EXPECT_EQ(WaitForFile(record),
              user.ideFolder() + "\n" + user.sketchbook() + "/a b;$(touch x)/a b;$(touch x).pde\n");
    // The IDE's working folder is where a touch run by a shell would have left its file.
    EXPECT_FALSE(fs::exists(user.ideFolder() + "/x"));
}

TEST_F(ArduinoLaunchTest, FailedLaunchAndRestartAreReported) {
    const std::string script = user.bin() + "/arduino";
    // Together with the execute permission this is found as a program, but it is neither a binary
    // nor a script with an interpreter line, so starting it fails.
    WriteFile(script, "not a program");
    ::chmod(script.c_str(), 0755);
    const ArduinoEnvironment environment = Initialise();
    // Without a found IDE the launch would fail for another reason and the check below would prove
    // nothing.
    ASSERT_TRUE(environment.ArduinoFound);
    EXPECT_FALSE(environment.LaunchSketch(Sketch("TW_1"), launcher, prompter));

    // Only the program's own path is replaced; the other folders stay the real ones.
    struct MissingSelf : XdgSystemFolders {
        std::string SelfExecutable() override { return "/nonexistent/twgen"; }
    } missing;
    EXPECT_FALSE(RestartProgram(missing, launcher, prompter));
    // Compares the whole list, so either failure must give exactly one message, in this order.
    EXPECT_EQ(prompter.messages(),
              (std::vector<std::string>{"Failed to launch arduino.exe", "Failed to restart"}));
}

TEST_F(ArduinoLaunchTest, RestartStartsThisProgramWithNoArgumentsHere) {
    const std::string record = user.home() + "/record";
    UserFolders::WriteIdeStandIn(user.bin(), record);
    struct StandInSelf : XdgSystemFolders {
        explicit StandInSelf(std::string program) : program_(std::move(program)) {}
        std::string SelfExecutable() override { return program_; }
        std::string program_;
    } self(user.bin() + "/arduino");
    EXPECT_TRUE(RestartProgram(self, launcher, prompter));
    // One line only: the working folder is the one this process has, and no argument line follows
    // it.
    EXPECT_EQ(WaitForFile(record), fs::current_path().string() + "\n");
    EXPECT_TRUE(prompter.shown().empty());
}

}  // namespace
