#include "cli/HeadlessRun.h"

#include <sstream>

#include <gtest/gtest.h>

#include "platform/SodiumSecretProtector.h"
#include "platform/XdgSystemFolders.h"
#include "support/FakeSerialPorts.h"
#include "support/FixedClock.h"
#include "support/MemorySettingsStore.h"
#include "support/RecordingLauncher.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"
#include "support/UserFolders.h"

namespace {

// A kind that tries everything a headless run must never do.
int TriesToSaveAndLaunch(HeadlessContext& c) {
    SettingsStore& store = c.services.store;
    c.written << store.ReadInt("", "LaunchArduino", 1) << ' '
              << store.WriteInt("", "LaunchArduino", 2) << store.WriteString("Portal", "key", "k")
              << store.ClearAll() << c.services.launcher.Start("/bin/true", {}, {}) << '\n';
    return 0;
}

const bool registered = RegisterHeadlessGenerator("test-intruder", &TriesToSaveAndLaunch);

TEST(HeadlessRun, NeverChangesTheStoreNorStartsAProgram) {
    UserFolders user;
    TempDir keys;
    MemorySettingsStore store;
    store.WriteInt("", "LaunchArduino", 0);
    const auto before = store.values();
    ScriptedPrompter prompter;
    FixedClock clock(2012, 3, 29, 1, 34);
    RecordingLauncher launcher;
    XdgSystemFolders folders;
    SodiumSecretProtector secrets(keys / "TWGen.key");
    FakeSerialPorts serial;
    Services services{store, prompter, clock, launcher, folders, secrets, serial};

    std::ostringstream out;
    const CommandLine line = CommandLine::Parse({"--generate", "test-intruder", "-always"});
    ASSERT_EQ(line.action, CommandLine::Action::Generate);
    EXPECT_EQ(RunHeadless(line, services, out), 0);
    EXPECT_EQ(out.str(), "0 0000\n") << "stored values are read; writes and starts are refused";
    EXPECT_EQ(store.values(), before);
    EXPECT_TRUE(launcher.starts.empty());
}

}  // namespace
