// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolchain/ToolVersions.h"

#include <gtest/gtest.h>

#include "support/ArduinoTree.h"
#include "support/ScriptedRunner.h"
#include "support/TempDir.h"

namespace {

// Builds the result of a run that ended by itself, whatever its status. Crashes, timeouts and
// failed starts are built by hand in the tests that need them.
RunResult Exited(int status, std::string output) {
    RunResult result;
    result.ending = RunResult::Ending::Exited;
    result.exitCode = status;
    result.output = std::move(output);
    return result;
}

TEST(ToolVersions, TheVersionIsReadFromEachToolsOwnWords) {
    // The version is looked for after the marker; an empty marker means anywhere in the output.
    struct Case {
        std::string output;
        std::string marker;
        std::string version;
    };
    // A suffix such as -20171130 belongs to the version, and the quotes and colon between a JSON
    // key and its value are skipped. A number that runs into other characters, as in 1.2.3garbage,
    // gives nothing rather than 1.2.3, and a commit hash without dots is not taken for a version.
    const std::vector<Case> cases{
        {"arduino-cli  Version: 0.35.3 Commit: 95cfd654 Date: 2024-02-19T13:24:24Z\n",
         "Version:", "0.35.3"},
        {"arduino-cli Version: 0.20.2 Commit: 13783819 Date: 2021-12-20\n", "Version:", "0.20.2"},
        {"Usage: avrdude [options]\n  -p <partno> Required.\n\navrdude version 7.1, URL: "
         "<https://github.com/avrdudes/avrdude/>\n",
         "avrdude version", "7.1"},
        {"avrdude version 6.3-20171130, URL: <http://savannah.nongnu.org/projects/avrdude/>\n",
         "avrdude version", "6.3-20171130"},
        {"{\n  \"name\": \"arduino-ide\",\n  \"version\": \"2.3.2\",\n", "\"version\"", "2.3.2"},
        {"Version: \x01\x02\xff\n", "Version:", ""},
        {"Version: 1.2.3garbage\x01\n", "Version:", ""},
        {"", "Version:", ""},
        {"no marker but a 1.8.19 here", "", "1.8.19"},
        {"build 95cfd654 only", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VersionIn(c.output, c.marker), c.version) << c.output;
    }
}

TEST(ToolVersions, ATroubledRunIsNotWorkingWithItsReason) {
    // The 3000 ms here are what the timeout message below reports as 3 s.
    const CheckLimits limits{std::chrono::milliseconds(3000), 1000};
    struct Case {
        RunResult result;
        ToolVersion::State state;
        std::string problem;
    };
    RunResult crashed;
    crashed.ending = RunResult::Ending::Signalled;
    crashed.signal = 11;
    crashed.reason = "Segmentation fault";
    RunResult hung;
    hung.ending = RunResult::Ending::TimedOut;
    // Only the reason is set. The ending keeps its default, which is expected to be reported as a
    // run that could not be started.
    RunResult missing;
    missing.reason = "Permission denied";
    // A clean exit without a version is Unknown, not a fault of the tool. A status other than 0
    // outweighs the output: the run ending with 2 is NotWorking although it printed 1.1.1.
    const std::vector<Case> cases{
        {Exited(0, "arduino-cli  Version: 1.1.1 Commit: fa6eafcb\n"), ToolVersion::State::Known,
         ""},
        {Exited(0, ""), ToolVersion::State::Unknown, ""},
        {Exited(2, "arduino-cli  Version: 1.1.1\n"), ToolVersion::State::NotWorking,
         "ended with status 2"},
        {crashed, ToolVersion::State::NotWorking, "crashed (Segmentation fault)"},
        {hung, ToolVersion::State::NotWorking, "did not answer within 3 s"},
        {missing, ToolVersion::State::NotWorking, "could not be started (Permission denied)"},
    };
    for (const Case& c : cases) {
        // A new runner for each case, so that the request count below covers this case alone.
        ScriptedRunner runner;
        runner.answers["/x/arduino-cli"] = c.result;
        const ToolVersion version = ArduinoCliVersion("/x/arduino-cli", runner, limits, nullptr);
        EXPECT_EQ(version.state, c.state) << c.problem;
        EXPECT_EQ(version.problem, c.problem);
        // Stops the test before requests[0] is read if nothing was run.
        ASSERT_EQ(runner.requests.size(), 1u);
        EXPECT_EQ(runner.requests[0].arguments, std::vector<std::string>{"version"});
        EXPECT_EQ(runner.requests[0].timeout, limits.toolTimeout) << "each tool is bounded";
        EXPECT_EQ(runner.requests[0].outputLimit, 1000u);
    }
}

// Unlike arduino-cli, where a status other than 0 means NotWorking, avrdude's version is taken
// here from a run that ended with 1.
TEST(ToolVersions, AvrdudeIsAskedForItsUsageWhateverItsStatus) {
    ScriptedRunner runner;
    runner.answers["/usr/bin/avrdude"] = Exited(1, "avrdude version 7.1, URL: <x>\n");
    const ToolVersion version = AvrdudeVersion("/usr/bin/avrdude", runner, {}, nullptr);
    EXPECT_EQ(version.version, "7.1");
    EXPECT_EQ(runner.requests.at(0).arguments, std::vector<std::string>{"-?"});
}

TEST(ToolVersions, TheAvrCoreIsTakenFromTheListOfCores) {
    struct Case {
        RunResult result;
        CoreState::State state;
        std::string version;
    };
    // The core's id has to match as a whole: arduino:avr-extra does not count as arduino:avr. A
    // list that was read but lacks the core means NotInstalled, while a failed command means
    // Unknown, since it says nothing about the cores.
    const std::vector<Case> cases{
        {Exited(0,
                "ID          Installed Latest Name\narduino:avr 1.8.6     1.8.6  Arduino AVR "
                "Boards\n"),
         CoreState::State::Installed, "1.8.6"},
        {Exited(0,
                "ID Installed Latest Name\narduino:avr-extra 1.0 1.0 Other\n"
                "arduino:samd 1.8.13 1.8.13 SAMD\n"),
         CoreState::State::NotInstalled, ""},
        {Exited(0, "No platforms installed.\n"), CoreState::State::NotInstalled, ""},
        {Exited(1, "Error: config\n"), CoreState::State::Unknown, ""},
    };
    for (const Case& c : cases) {
        ScriptedRunner runner;
        runner.answers["/x/arduino-cli"] = c.result;
        const CoreState core = AvrCoreOf("/x/arduino-cli", runner, {}, nullptr);
        EXPECT_EQ(core.state, c.state) << c.result.output;
        EXPECT_EQ(core.version, c.version);
        // The outer parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        EXPECT_EQ(runner.requests.at(0).arguments, (std::vector<std::string>{"core", "list"}));
    }
}

// Neither function is handed a runner; the versions come from paths in a temporary tree laid out
// like the installed IDEs.
TEST(ToolVersions, TheIdesVersionsComeFromTheirFilesNeverARun) {
    TempDir root;
    ArduinoTree tree(root.path());
    tree.Ide1Debian();
    // The Debian suffix stays part of the version.
    EXPECT_EQ(Ide1Version(root / "usr/share/arduino"), "1.8.19+dfsg1-2");
    // A folder that does not exist gives an empty version, not an error.
    EXPECT_EQ(Ide1Version(root / "nowhere"), "");
    EXPECT_EQ(Ide2Version(tree.Ide2AppImage("2.3.2")), "2.3.2");
    EXPECT_EQ(Ide2Version(tree.Ide2Unpacked()), "2.3.2");
    EXPECT_EQ(Ide2Version("/usr/bin/arduino-ide"), "");
}

}  // namespace
