// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/HeadlessRun.h"

#include <sstream>

#include <gtest/gtest.h>

#include "cli/HeadlessServices.h"
#include "support/TestServices.h"

namespace {

// Checks that a run without a window stays free of side effects. The tests call the headless code
// in this process with the services of TestServices, whose store, launcher and prompter keep what
// was done to them. Each test then reads those records back, so a stray write, process start or
// message box shows up as a difference.
class HeadlessRunTest : public ::testing::Test, protected TestServices {
protected:
    HeadlessRunTest() {
        KnownFoldersInRoot("opt");
        folders.programs["arduino"] = "/usr/bin/arduino";
    }
};

// The store needs no guard here: the program opens it read-only for a
// headless run.
TEST_F(HeadlessRunTest, ServicesStartNoProcess) {
    // The wrapper stands between the program and the services given to it: its launcher refuses
    // the start, and the launcher underneath must not even see the attempt.
    HeadlessServices headless(services);
    EXPECT_FALSE(headless.services().launcher.Start("/bin/true", {}, {}));
    EXPECT_TRUE(launcher.starts.empty());
}

TEST_F(HeadlessRunTest, GenerateNeitherSavesNorLaunchesWhateverThePolicies) {
    store.WriteInt("", "LaunchArduino", 0);
    store.WriteInt("", "RegistrySavePrompt", 0);
    // Taken after the two policies are written, so only a write by the runs themselves can make
    // the store differ. Both kinds run against this one store and are judged together after the
    // loop.
    const auto before = store.values();
    for (const char* kind : {"controller", "standard"}) {
        SCOPED_TRACE(kind);
        std::ostringstream out;
        const CommandLine line = CommandLine::Parse({"--generate", kind, "-always"});
        ASSERT_EQ(line.action, CommandLine::Action::Generate);
        EXPECT_EQ(RunHeadless(line, services, out), 0);
        EXPECT_NE(out.str().find("TW_032912_0134"), std::string::npos) << out.str();
    }
    EXPECT_EQ(store.values(), before);
    EXPECT_TRUE(launcher.starts.empty());
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(prompter.shown().empty()) << prompter.shown().front().text;
}

TEST(HeadlessKinds, AreTheFourInTheirOrder) {
    EXPECT_EQ(HeadlessKinds(), "controller, features, memory or standard");
    for (const char* kind : {"controller", "features", "memory", "standard"}) {
        EXPECT_NE(FindHeadlessGenerator(kind), nullptr) << kind;
    }
    // The lookup is exact: neither a capital letter nor an empty kind finds a generator.
    EXPECT_EQ(FindHeadlessGenerator("Controller"), nullptr);
    EXPECT_EQ(FindHeadlessGenerator(""), nullptr);
}

}  // namespace
