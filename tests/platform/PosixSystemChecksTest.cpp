// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PosixSystemChecks.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "platform/DesktopKeyStore.h"
#include "platform/SodiumSecretProtector.h"
#include "support/PrivateSessionBus.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

using KeyState = KeyringState::State;

// Asks about five paths under one folder, covering three answers: an existing folder is Writable,
// a missing one below a usable folder is Creatable, and a path cut off on its way is NotWritable.
// The blocker is the part of the path that stands in the way, not the folder asked for:
// root/file/Brackwater must name root/file.
TEST(PosixSystemChecks, SettingsFolderThereToBeMadeOrInTheWay) {
    TempDir root;
    PosixSystemChecks checks(root / "key");
    fs::create_directories(root / "config");
    WriteFile(root / "file", "not a folder");
    // Making a symbolic link does not need its target to exist, so the first link points to
    // nothing and the second to itself. Both are there as entries, yet following either one fails,
    // and each must get its own reason.
    fs::create_symlink(root / "nowhere", root / "dangling");
    fs::create_symlink(root / "loop", root / "loop");
    struct Case {
        std::string folder;
        FolderAccess::State state;
        std::string blocker;
        std::string reason;
    };
    const std::vector<Case> cases{
        {root / "config", FolderAccess::State::Writable, "", ""},
        {root / "config/Brackwater/deeper", FolderAccess::State::Creatable, "", ""},
        {root / "file/Brackwater", FolderAccess::State::NotWritable, root / "file",
         "it is not a folder"},
        {root / "dangling/Brackwater", FolderAccess::State::NotWritable, root / "dangling",
         "a symbolic link to nothing"},
        {root / "loop/Brackwater", FolderAccess::State::NotWritable, root / "loop",
         "a loop of symbolic links"},
    };
    // One checks object serves all the cases, and the folder is printed with a failure to tell
    // which case broke.
    for (const Case& c : cases) {
        const FolderAccess access = checks.Folder(c.folder);
        EXPECT_EQ(access.state, c.state) << c.folder;
        EXPECT_EQ(access.blocker, c.blocker) << c.folder;
        EXPECT_EQ(access.reason, c.reason) << c.folder;
    }
}

TEST(PosixSystemChecks, AFolderThisUserMayNotWriteStopsTheSettings) {
    // Permission bits do not hold root back, so the folder below would still count as writable and
    // the test would fail for no good reason.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root may write anywhere";
    }
    TempDir root;
    fs::create_directories(root / "config");
    ::chmod((root / "config").c_str(), 0500);
    // Mode 0500 leaves reading and searching but not writing, so Brackwater cannot be made inside
    // config. The blocker is therefore the existing parent, not the missing folder that was asked
    // for.
    const FolderAccess access = PosixSystemChecks(root / "key").Folder(root / "config/Brackwater");
    EXPECT_EQ(access.state, FolderAccess::State::NotWritable);
    EXPECT_EQ(access.blocker, root / "config");
    EXPECT_FALSE(access.reason.empty());
}

// With no session bus the key file is what counts, and it is only read.
TEST(PosixSystemChecks, WithoutASecretServiceTheKeyFileIsTold) {
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    ::unsetenv("XDG_RUNTIME_DIR");
    TempDir root;
    const std::string key = root / "Brackwater/TWGen.key";
    PosixSystemChecks checks(key);
    EXPECT_EQ(checks.Keyring().state, KeyState::KeyFileNotYet);
    EXPECT_FALSE(fs::exists(key)) << "the check makes no key";
    // Protect makes the missing Brackwater folder as well as the key, so the same checks object
    // must now see a key file. Its answer follows the disk at each call and is not kept from the
    // first one.
    ASSERT_EQ(SodiumSecretProtector(key).Protect("secret").status, SecretStatus::Done);
    EXPECT_EQ(checks.Keyring().state, KeyState::KeyFile);
    WriteFile(key, "not a key of this program");
    const KeyringState broken = checks.Keyring();
    EXPECT_EQ(broken.state, KeyState::KeyFileBroken);
    EXPECT_EQ(broken.keyFile, key);
}

// Takes one keyring through its states in order: no key, key stored, locked, silent while locked,
// and last a silent bus. Each step builds on the one before, so they cannot be reordered freely.
TEST(PosixSystemChecks, TheSecretServiceIsAskedWithoutUnlockingOrMakingAKey) {
    if (const std::string missing = PrivateSessionBus::MissingTools(); !missing.empty()) {
        GTEST_SKIP() << missing;
    }
    PrivateSessionBus bus(PrivateSessionBus::Service::Keyring);
    ASSERT_TRUE(bus.running()) << bus.error();
    TempDir root;
    const std::string key = root / "TWGen.key";
    PosixSystemChecks checks(key, std::chrono::milliseconds(500));
    EXPECT_EQ(checks.Keyring().state, KeyState::ServiceNoKeyYet);
    EXPECT_FALSE(fs::exists(key));
    // This protector keeps its key through the desktop store, so the state moves from
    // ServiceNoKeyYet to ServiceWithKey once Protect is done.
    const auto secrets =
        std::make_unique<SodiumSecretProtector>(std::make_unique<DesktopKeyStore>(key));
    ASSERT_EQ(secrets->Protect("secret").status, SecretStatus::Done);
    EXPECT_EQ(checks.Keyring().state, KeyState::ServiceWithKey);
    ASSERT_TRUE(bus.LockKeyring());
    EXPECT_EQ(PosixSystemChecks(key, std::chrono::milliseconds(500)).Keyring().state,
              KeyState::ServiceLocked);
    // A keyring that keeps silent is told from the locked one only by the bus.
    ASSERT_TRUE(bus.PauseKeyring());
    EXPECT_EQ(PosixSystemChecks(key, std::chrono::milliseconds(300)).Keyring().state,
              KeyState::ServiceLocked);
    ASSERT_TRUE(bus.ResumeKeyring());
    // The keyring is resumed first, so that the bus is the only silent party when ServiceSilent is
    // expected.
    ASSERT_TRUE(bus.PauseBus());
    EXPECT_EQ(PosixSystemChecks(key, std::chrono::milliseconds(300)).Keyring().state,
              KeyState::ServiceSilent);
    ASSERT_TRUE(bus.ResumeBus());
}

// A session bus that runs without a secret service must give the same answer as no bus at all: the
// key file decides, and here it does not exist yet.
TEST(PosixSystemChecks, ABusWithNoSecretServiceLeavesTheKeyFile) {
    if (const std::string missing = PrivateSessionBus::MissingTools(); !missing.empty()) {
        GTEST_SKIP() << missing;
    }
    PrivateSessionBus bus(PrivateSessionBus::Service::None);
    ASSERT_TRUE(bus.running()) << bus.error();
    TempDir root;
    EXPECT_EQ(PosixSystemChecks(root / "TWGen.key").Keyring().state, KeyState::KeyFileNotYet);
}

}  // namespace
