// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DesktopKeyStore.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "credentials/PortalCredentials.h"
#include "credentials/WifiCredentials.h"
#include "platform/JsonSettingsStore.h"
#include "platform/SodiumSecretProtector.h"
#include "support/PrivateSessionBus.h"
#include "support/SecretResultPrint.h"
#include "support/TempDir.h"
#include "support/TwgenHome.h"

namespace fs = std::filesystem;

namespace {

// The key file: the magic "TWGK", format version 1, then a 32-byte key.
constexpr std::size_t kKeyHeaderSize = 5;
// 5 + 32 = 37 bytes. The tests cut the header off with substr(kKeyHeaderSize) to compare the
// file's key with the bare key in the keyring.
constexpr std::size_t kKeyFileSize = kKeyHeaderSize + 32;

// A protector over the desktop's key store, as the program composes it.
std::unique_ptr<SodiumSecretProtector> DesktopSecrets(
    const std::string& keyPath,
    std::chrono::milliseconds timeout = DesktopKeyStore::kDefaultTimeout) {
    // The protector owns the key store. Each call makes a new pair, which is how the tests play a
    // later run of the program.
    return std::make_unique<SodiumSecretProtector>(
        std::make_unique<DesktopKeyStore>(keyPath, timeout));
}

// Gives a test its own session bus with a keyring and its own folder for the key file, so no key
// carries over from one test to the next. The tests then look at both places a key can be:
// KeyInKeyring() for the service and keyPath() for the file.
class DesktopKeyStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The bus needs tools that a machine may lack. Skipping in SetUp also keeps the test body
        // from running, so the body may rely on bus being set.
        if (const std::string missing = PrivateSessionBus::MissingTools(); !missing.empty()) {
            GTEST_SKIP() << missing;
        }
        bus = std::make_unique<PrivateSessionBus>(PrivateSessionBus::Service::Keyring);
        // A fatal failure in SetUp likewise stops the test before its body uses the bus.
        ASSERT_TRUE(bus->running()) << bus->error();
    }

    std::string keyPath() const { return config / "Brackwater/TWGen.key"; }

    // The key in the keyring, looked up as any other program would; nothing
    // when there is none.
    std::optional<std::string> KeyInKeyring() const {
        // Asks by the same attributes that the tests store their own items under, so it finds a
        // key whoever wrote it.
        const ProgramResult found =
            bus->RunTool("secret-tool", {"lookup", "purpose", "secret-key", "version", "1"});
        // A failed lookup of whatever kind counts as no key.
        if (found.status != 0) {
            return std::nullopt;
        }
        // The output is taken unchanged, since the key is raw bytes that may include a newline or
        // a zero.
        return found.out;
    }

    // Declared before bus, so the folder outlives the bus when the fixture is destroyed.
    TempDir config;
    std::unique_ptr<PrivateSessionBus> bus;
};

TEST_F(DesktopKeyStoreTest, KeyIsMadeInTheSecretServiceAndReadBack) {
    // The temporary protector is gone after this line, so the later checks have to get the key
    // from the keyring again.
    const std::string stored = DesktopSecrets(keyPath())->Protect("reef-secret").text;
    EXPECT_FALSE(fs::exists(keyPath())) << "no key file while a Secret Service runs";
    const std::optional<std::string> key = KeyInKeyring();
    ASSERT_TRUE(key.has_value());
    // The keyring item holds the bare key, without the five header bytes of the file.
    EXPECT_EQ(key->size(), 32u);

    // A later run, and one after the keyring was stopped and started again.
    EXPECT_EQ(DesktopSecrets(keyPath())->Unprotect(stored), SecretResult::Done("reef-secret"));
    // Shows that the key is kept by the keyring across a restart and not just for the session.
    ASSERT_TRUE(bus->Restart()) << bus->error();
    const auto later = DesktopSecrets(keyPath());
    EXPECT_EQ(later->Unprotect(stored), SecretResult::Done("reef-secret"));
    // Sealing again must find the existing key. A new one would make the comparison with the key
    // read earlier fail, and the first value could no longer be opened.
    const std::string second = later->Protect("second").text;
    EXPECT_EQ(KeyInKeyring(), key) << "the key is made once";
    EXPECT_EQ(later->Unprotect(second), SecretResult::Done("second"));
    EXPECT_FALSE(fs::exists(keyPath()));
}

TEST_F(DesktopKeyStoreTest, BusIsFoundThroughTheRuntimeFolderToo) {
    // Copied into a string because the variable is changed below and put back afterwards.
    const std::string runtime = ::getenv("XDG_RUNTIME_DIR");
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    ::setenv("XDG_RUNTIME_DIR", bus->runtimeFolder().c_str(), 1);
    // With no address set, the session bus is looked for as the socket "bus" in XDG_RUNTIME_DIR,
    // which now points to the private bus's folder.
    const SecretResult stored = DesktopSecrets(keyPath())->Protect("reef-secret");
    ::setenv("DBUS_SESSION_BUS_ADDRESS", bus->address().c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    // Checked only after both variables are put back, so a failure that ends the test here cannot
    // leave them changed for the next one.
    ASSERT_EQ(stored.status, SecretStatus::Done);
    EXPECT_FALSE(fs::exists(keyPath()));
    EXPECT_TRUE(KeyInKeyring().has_value());
}

TEST_F(DesktopKeyStoreTest, KeyFromTheKeyFileIsMovedOnceWhenASecretIsSealed) {
    // A protector built on a path alone works with the key file and knows nothing of the keyring,
    // which gives the state before a move.
    const std::string old = SodiumSecretProtector(keyPath()).Protect("old-secret").text;
    const std::string keyFile = ReadFile(keyPath());
    // Also makes sure the file is long enough for the substr calls below.
    ASSERT_EQ(keyFile.size(), kKeyFileSize);

    // Opening reads the key where it is and moves nothing.
    const auto secrets = DesktopSecrets(keyPath());
    EXPECT_EQ(secrets->Unprotect(old), SecretResult::Done("old-secret"));
    EXPECT_EQ(ReadFile(keyPath()), keyFile);
    // Together with the unchanged file this shows that Unprotect only reads; the move belongs to
    // Protect.
    EXPECT_FALSE(KeyInKeyring().has_value());

    // Sealing a secret moves it: the same key, now in the keyring alone.
    const std::string fresh = secrets->Protect("new-secret").text;
    // An empty optional is unequal to any string, so this fails both on a missing key and on a
    // different one.
    EXPECT_EQ(KeyInKeyring(), keyFile.substr(kKeyHeaderSize));
    EXPECT_FALSE(fs::exists(keyPath()));
    // The folder must be empty after the move: a temporary or lock file left beside the key would
    // be reported by name.
    for (const auto& entry : fs::directory_iterator(fs::path(keyPath()).parent_path())) {
        ADD_FAILURE() << "left in the folder: " << entry.path();
    }
    // A new protector has only the keyring to read from, and must open values sealed before and
    // after the move with the one key.
    const auto later = DesktopSecrets(keyPath());
    EXPECT_EQ(later->Unprotect(old), SecretResult::Done("old-secret"));
    EXPECT_EQ(later->Unprotect(fresh), SecretResult::Done("new-secret"));
    // With the move done, another Protect must neither bring the file back nor change the key.
    ASSERT_EQ(later->Protect("third").status, SecretStatus::Done);
    EXPECT_FALSE(fs::exists(keyPath()));
    EXPECT_EQ(KeyInKeyring(), keyFile.substr(kKeyHeaderSize));
}

TEST_F(DesktopKeyStoreTest, MoveThatStoppedBeforeTheFileWentIsFinished) {
    const std::string old = SodiumSecretProtector(keyPath()).Protect("old-secret").text;
    const std::string keyFile = ReadFile(keyPath());
    // Puts the file's key into the keyring by hand while the file stays, the state of a move cut
    // short between its two steps. The attributes must match those of the lookup, or the program
    // would not find the item.
    ASSERT_EQ(
        bus->RunTool("secret-tool",
                     {"store", "--label=TWGen key", "xdg:schema", "io.github.brackwater.TWGen.Key",
                      "purpose", "secret-key", "version", "1"},
                     keyFile.substr(kKeyHeaderSize))
            .status,
        0);
    const auto secrets = DesktopSecrets(keyPath());
    EXPECT_EQ(secrets->Unprotect(old), SecretResult::Done("old-secret"));
    // Protect finds the same key in both places and completes the move by removing the file.
    ASSERT_EQ(secrets->Protect("new").status, SecretStatus::Done);
    EXPECT_FALSE(fs::exists(keyPath()));
    // Now answered from the keyring, as the file is gone.
    EXPECT_EQ(secrets->Unprotect(old), SecretResult::Done("old-secret"));
}

// A key file made while no Secret Service ran (another session), next to the
// key in the keyring: values sealed under either still open, and the file is
// kept, since it is not the keyring's key.
TEST_F(DesktopKeyStoreTest, KeyFileMadeBesideTheKeyringKeyStillOpensItsValues) {
    // The order matters: the keyring's key is made first and the file's key after it. The other
    // way round, this Protect would move the file's key and there would be one key instead of two.
    const std::string inKeyring = DesktopSecrets(keyPath())->Protect("keyring-secret").text;
    const std::string inFile = SodiumSecretProtector(keyPath()).Protect("file-secret").text;
    const std::string keyFile = ReadFile(keyPath());

    // Has to try both keys to open the two values, as neither key opens the other's value.
    const auto secrets = DesktopSecrets(keyPath());
    EXPECT_EQ(secrets->Unprotect(inKeyring), SecretResult::Done("keyring-secret"));
    EXPECT_EQ(secrets->Unprotect(inFile), SecretResult::Done("file-secret"));
    const std::string fresh = secrets->Protect("fresh").text;
    // The file is the only place that holds its key, so removing it would lose the value sealed
    // under it.
    EXPECT_EQ(ReadFile(keyPath()), keyFile);
    // Opening with the key file alone must fail, which leaves the keyring's key as the one that
    // sealed the value.
    EXPECT_EQ(SodiumSecretProtector(keyPath()).Unprotect(fresh).status, SecretStatus::Failed)
        << "new values are sealed under the keyring's key";
    EXPECT_EQ(secrets->Unprotect(fresh), SecretResult::Done("fresh"));
}

TEST_F(DesktopKeyStoreTest, ItemThatHoldsNoKeyOpensNothingAndIsReplacedOnSealing) {
    // Stores nine bytes of text under the key's attributes, so the lookup finds an item of the
    // wrong length.
    ASSERT_EQ(
        bus->RunTool("secret-tool",
                     {"store", "--label=TWGen key", "xdg:schema", "io.github.brackwater.TWGen.Key",
                      "purpose", "secret-key", "version", "1"},
                     "not a key")
            .status,
        0);
    // A well-formed value sealed under a key from an unrelated file, so a refusal is due to the
    // key and not to the form of the text.
    const std::string other = SodiumSecretProtector(config / "other.key").Protect("elsewhere").text;
    const auto secrets = DesktopSecrets(keyPath());
    // Failed and not KeyUnavailable: the service did answer, it just has no key that fits.
    EXPECT_EQ(secrets->Unprotect(other).status, SecretStatus::Failed);
    const std::string fresh = secrets->Protect("set again").text;
    EXPECT_EQ(secrets->Unprotect(fresh), SecretResult::Done("set again"));
    // Protect put a real 32-byte key in place of the nine bytes.
    EXPECT_EQ(KeyInKeyring()->size(), 32u);
    EXPECT_FALSE(fs::exists(keyPath()));
}

TEST_F(DesktopKeyStoreTest, LockedKeyringIsRefusedAndTheKeyFileIsNotUsedInstead) {
    // The key has to be in the keyring before it is locked, or there would be nothing to be
    // refused.
    const std::string stored = DesktopSecrets(keyPath())->Protect("reef-secret").text;
    ASSERT_TRUE(bus->LockKeyring());

    {
        // Made after the locking, so it cannot hold a key read earlier.
        const auto secrets = DesktopSecrets(keyPath());
        EXPECT_EQ(secrets->Unprotect(stored).status, SecretStatus::KeyUnavailable);
        // Sealing under a newly made file key would succeed, but leave a second key beside the
        // locked one; so it must refuse.
        EXPECT_EQ(secrets->Protect("new").status, SecretStatus::KeyUnavailable);
        // A value that no key opens is still told apart from one whose key is locked away.
        EXPECT_EQ(secrets->Unprotect(stored.substr(0, stored.size() / 2) + "!").status,
                  SecretStatus::Failed);
    }
    EXPECT_FALSE(fs::exists(keyPath())) << "no key file is made in the keyring's place";

    // Unlocked again (the keyring started anew), the value opens: its key was kept.
    ASSERT_TRUE(bus->Restart()) << bus->error();
    EXPECT_EQ(DesktopSecrets(keyPath())->Unprotect(stored), SecretResult::Done("reef-secret"));
}

TEST_F(DesktopKeyStoreTest, LockedKeyringKeepsAKeyFileThatIsNotMovedYet) {
    // Here the key is only in the file and the keyring is empty when it is locked.
    const std::string old = SodiumSecretProtector(keyPath()).Protect("old-secret").text;
    const std::string keyFile = ReadFile(keyPath());
    ASSERT_TRUE(bus->LockKeyring());

    const auto secrets = DesktopSecrets(keyPath());
    // The program cannot see whether the locked keyring holds a key, so it neither moves the
    // file's key nor seals with it.
    EXPECT_EQ(secrets->Protect("new").status, SecretStatus::KeyUnavailable)
        << "not sealed under the file's key instead";
    EXPECT_EQ(ReadFile(keyPath()), keyFile);
    // Opening is less strict than sealing: a value that the file's key opens does not need the
    // keyring.
    EXPECT_EQ(secrets->Unprotect(old), SecretResult::Done("old-secret"))
        << "its key is where it always was";

    ASSERT_TRUE(bus->Restart()) << bus->error();
    // The same protector that was refused before must now succeed, so a refusal may not be
    // remembered. This Protect also makes up for the move.
    ASSERT_EQ(secrets->Protect("new").status, SecretStatus::Done);
    EXPECT_EQ(KeyInKeyring(), keyFile.substr(kKeyHeaderSize));
    EXPECT_FALSE(fs::exists(keyPath()));
}

TEST_F(DesktopKeyStoreTest, SecretServiceThatDoesNotAnswerIsRefusedAndWaitedForNoLonger) {
    // Needs the service to answer, so it comes before the pauses.
    const std::string stored = DesktopSecrets(keyPath())->Protect("reef-secret").text;
    // The cases differ in who stays silent: the keyring behind a working bus, or the bus itself.
    // Member function pointers let both run through the same steps.
    const struct {
        const char* name;
        bool (PrivateSessionBus::*pause)();
        bool (PrivateSessionBus::*resume)();
    } kCases[] = {
        {"keyring stopped", &PrivateSessionBus::PauseKeyring, &PrivateSessionBus::ResumeKeyring},
        {"bus stopped", &PrivateSessionBus::PauseBus, &PrivateSessionBus::ResumeBus},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // unique_ptr has no ->* operator, so the bus is dereferenced first.
        ASSERT_TRUE(((*bus).*c.pause)());
        {
            // A short limit, as the calls below are expected to run into it; the default would
            // only make the test slower.
            const auto secrets = DesktopSecrets(keyPath(), std::chrono::milliseconds(300));
            // These checks are not fatal, so the resume below is reached even when one fails and
            // the paused process is not left stopped.
            EXPECT_EQ(secrets->Unprotect(stored).status, SecretStatus::KeyUnavailable);
            EXPECT_EQ(secrets->Protect("new").status, SecretStatus::KeyUnavailable);
        }
        ASSERT_TRUE(((*bus).*c.resume)());
        EXPECT_FALSE(fs::exists(keyPath())) << "no key file is made in the keyring's place";
        // After the resume the default limit is used again, and the key must have survived the
        // pause.
        EXPECT_EQ(DesktopSecrets(keyPath())->Unprotect(stored), SecretResult::Done("reef-secret"));
    }
}

TEST_F(DesktopKeyStoreTest, InstancesSealingTheirFirstSecretTogetherShareOneKey) {
    // Sized before the threads start, so the vector does not move its elements while they write. A
    // thread writes only its own element and needs no lock.
    std::vector<SecretResult> stored(6);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        // The index is captured by value because the loop changes it while the threads run. Checks
        // are left to the main thread.
        threads.emplace_back([&, i] { stored[i] = DesktopSecrets(keyPath())->Protect("shared"); });
    }
    for (auto& thread : threads) {
        // Joined before the results are read, which makes the threads' writes visible here.
        thread.join();
    }
    const auto secrets = DesktopSecrets(keyPath());
    // If two instances had made different keys and one had replaced the other, the values under
    // the lost key would fail to open.
    for (const SecretResult& value : stored) {
        ASSERT_EQ(value.status, SecretStatus::Done);
        EXPECT_EQ(secrets->Unprotect(value.text), SecretResult::Done("shared"));
    }
}

// The program's own composition: a headless run reads the key wherever it is
// and never moves it.
TEST_F(DesktopKeyStoreTest, HeadlessRunReadsTheKeyButNeverMovesIt) {
    TwgenHome home("1332984840");
    const std::string homeKey = home / ".config/Brackwater/TWGen.key";
    {
        JsonSettingsStore store(home.StorePath());
        // Works on the key file alone, so the run below starts with a key that has not been moved.
        SodiumSecretProtector secrets(homeKey);
        // The extra parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        ASSERT_EQ((WifiCredentials{"admin", "s3cret"}.Store(store, secrets)), SecretStatus::Done);
    }
    WriteFile(home / "Arduino/libraries/Tidewarden_Features/Tidewarden_Features.h",
              "#define wifi\r\n");
    // The key file and the settings are kept as they were before the run, to show that it wrote to
    // neither.
    const std::string keyFile = ReadFile(homeKey);
    const std::string store = ReadFile(home.StorePath());
    // The sketch that a run wrote: the second path it printed.
    const auto sketch = [](const ProgramResult& result) {
        // Takes the text between the first and second newline: for "a\nb\n" it starts at 2 with
        // length 3 - 2 = 1, which is "b". Output without a newline makes npos + 1 wrap to 0, and
        // the whole output is used as the path.
        const std::size_t from = result.out.find('\n') + 1;
        return ReadFile(result.out.substr(from, result.out.find('\n', from) - from));
    };
    // The stored user and password in plain text: they appear in the sketch only if the run could
    // open the sealed password.
    const std::string authentication = "WifiAuthentication(\"admin:s3cret\");";

    ProgramResult result = home.Run({"--generate", "controller"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(sketch(result).find(authentication), std::string::npos);
    EXPECT_EQ(ReadFile(homeKey), keyFile);
    EXPECT_EQ(ReadFile(home.StorePath()), store);
    EXPECT_FALSE(KeyInKeyring().has_value());

    // Once a secret was sealed (the key moved), the run reads it from the keyring.
    {
        JsonSettingsStore settings(home.StorePath());
        // Stores the same credentials again, but through the desktop's key store, since sealing is
        // what moves the key.
        ASSERT_EQ((WifiCredentials{"admin", "s3cret"}.Store(settings, *DesktopSecrets(homeKey))),
                  SecretStatus::Done);
    }
    // With the file gone, the next run can get the key only from the keyring.
    ASSERT_FALSE(fs::exists(homeKey));
    result = home.Run({"--generate", "controller"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(sketch(result).find(authentication), std::string::npos);
    EXPECT_FALSE(fs::exists(homeKey));
}

// A locked keyring stops a headless run before the sketch, with the keyring
// named as the reason; the stored values are left as they are.
TEST_F(DesktopKeyStoreTest, HeadlessRunWithTheKeyringLockedSaysSoAndWritesNoSketch) {
    TwgenHome home("1332984840");
    const std::string homeKey = home / ".config/Brackwater/TWGen.key";
    {
        JsonSettingsStore store(home.StorePath());
        // Seals through the keyring, so that locking it takes away the key of both stored secrets.
        const auto secrets = DesktopSecrets(homeKey);
        ASSERT_EQ((WifiCredentials{"admin", "s3cret"}.Store(store, *secrets)), SecretStatus::Done);
        // A second secret, because the message below is to name both the password and the portal
        // key.
        ASSERT_EQ((PortalCredentials{"reefer", "k3y"}.Store(store, *secrets)), SecretStatus::Done);
    }
    WriteFile(home / "Arduino/libraries/Tidewarden_Features/Tidewarden_Features.h",
              "#define wifi\r\n");
    const std::string store = ReadFile(home.StorePath());
    ASSERT_TRUE(bus->LockKeyring());

    const ProgramResult result = home.Run({"--generate", "controller", "--portal"});
    EXPECT_EQ(result.status, 1);
    // The output must not name a sketch file, not even next to the error.
    EXPECT_EQ(result.out.find(".pde"), std::string::npos) << result.out;
    EXPECT_NE(result.err.find("The desktop keyring is locked or did not answer, so the saved Wifi "
                              "password and portal key could not be read. Unlock the keyring and "
                              "try again."),
              std::string::npos)
        << result.err;
    // That advice fits a value which no key opens. Here the values are intact and need only the
    // unlocked keyring, so it would mislead.
    EXPECT_EQ(result.err.find("Set it again"), std::string::npos) << result.err;
    // The failed run must not clear or rewrite the values it could not read.
    EXPECT_EQ(ReadFile(home.StorePath()), store);
    EXPECT_FALSE(fs::exists(homeKey)) << "no key file is made in the keyring's place";
}

// Without a Secret Service the key is made in the private key file, and the
// value opens with that file alone.
void ExpectTheKeyInTheKeyFile() {
    // A new folder for each call, so a caller that loops starts without a key file every time.
    TempDir config;
    const std::string keyPath = config / "Brackwater/TWGen.key";
    const auto secrets = DesktopSecrets(keyPath);
    const SecretResult sealed = secrets->Protect("reef-secret");
    // An ASSERT in a helper ends only the helper; the calling test goes on, with its failure
    // recorded.
    ASSERT_EQ(sealed.status, SecretStatus::Done);
    const std::string& stored = sealed.text;
    struct stat info {};
    ASSERT_EQ(::stat(keyPath.c_str(), &info), 0);
    // The mask drops the file type bits; 0600 lets only the owner read and write the key.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(info.st_size, static_cast<off_t>(kKeyFileSize));
    EXPECT_EQ(secrets->Unprotect(stored), SecretResult::Done("reef-secret"));
    EXPECT_EQ(SodiumSecretProtector(keyPath).Unprotect(stored), SecretResult::Done("reef-secret"));
}

// A suite of its own, since GoogleTest does not allow TEST and TEST_F to share a suite name, and
// these tests must run without the fixture's keyring.
TEST(DesktopKeyStoreWithoutSecretService, NoSessionBusKeepsTheKeyInTheKeyFile) {
    // An empty folder, so the search through XDG_RUNTIME_DIR cannot reach the real session bus of
    // whoever runs the test.
    TempDir runtime;
    const char* const saved = ::getenv("XDG_RUNTIME_DIR");
    const std::string savedRuntime = saved ? saved : "";
    ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    // Three ways to have no bus: no address at all, a socket missing from an existing folder, and
    // a socket in a folder that does not exist.
    for (const std::string& address : {std::string(), "unix:path=" + (runtime / "bus"),
                                       std::string("unix:path=/nonexistent/twgen/bus")}) {
        SCOPED_TRACE(address.empty() ? "no address" : address);
        // The empty string stands for an unset variable, which is a different state from one set
        // to an empty text.
        if (address.empty()) {
            ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        } else {
            ::setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
        }
        ExpectTheKeyInTheKeyFile();
    }
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    ::setenv("XDG_RUNTIME_DIR", savedRuntime.c_str(), 1);
}

TEST(DesktopKeyStoreWithoutSecretService, SessionBusWithoutOneKeepsTheKeyInTheKeyFile) {
    // Repeats the fixture's check, as this test does not go through its SetUp.
    if (const std::string missing = PrivateSessionBus::MissingTools(); !missing.empty()) {
        GTEST_SKIP() << missing;
    }
    // Unlike the case above, connecting to the bus works here, but nothing on it offers the Secret
    // Service. That must lead to the key file, and not to the refusal given for a service that is
    // there but locked or silent.
    const PrivateSessionBus bus(PrivateSessionBus::Service::None);
    ASSERT_TRUE(bus.running()) << bus.error();
    ExpectTheKeyInTheKeyFile();
}

}  // namespace
