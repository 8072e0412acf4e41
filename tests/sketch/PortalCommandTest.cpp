#include "sketch/PortalCommand.h"

#include <gtest/gtest.h>

#include <optional>

#include "credentials/PortalCredentials.h"
#include "features/FeatureSet.h"
#include "sketch/ControllerOptions.h"
#include "support/TestServices.h"

namespace {

struct PortalCase {
    const char* name;
    const char* storedBefore;                   // user name stored before the dialog
    std::optional<PortalCredentials> accepted;  // nothing for Cancel
    bool wifi;
    bool portalAfter;
    const char* storedAfter;
};

TEST(PortalCommand, RecomputesThePortalOptionFromWhatIsStored) {
    const PortalCase cases[] = {
        {"OkWithNameAndNoKey", "", PortalCredentials{"reefer", ""}, true, true, "reefer"},
        {"OkAfterClearAll", "reefer", PortalCredentials{"", ""}, true, false, ""},
        {"CancelWithNameStored", "reefer", std::nullopt, true, true, "reefer"},
        {"CancelWithNothingStored", "", std::nullopt, true, false, ""},
        {"WifiOffKeepsPortalOff", "", PortalCredentials{"reefer", "k"}, false, false, "reefer"},
    };
    for (const PortalCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestServices t;
        RecordingSettingsStore& store = t.store;
        FakeSecretProtector& secrets = t.secrets;
        store.WriteString("Portal", "username", c.storedBefore);
        FeatureSet features;
        features.Set(Feature::wifi, c.wifi);
        ControllerOptions options;
        options.portal = !c.portalAfter;
        if (c.accepted) {
            EXPECT_TRUE(ConfirmPortalCredentials(
                *c.accepted, PortalCredentials::Read(store, secrets), store, secrets, t.prompter));
        }
        RecomputePortalOption(store, options, features);
        EXPECT_EQ(options.portal, c.portalAfter);
        EXPECT_EQ(store.ReadString("Portal", "username", "x"), c.storedAfter);
        EXPECT_TRUE(t.prompter.shown().empty());
        if (c.accepted) {
            EXPECT_EQ(PortalCredentials::Read(store, secrets).key, c.accepted->key);
        }
    }
}

TEST(PortalCommand, KeyThatCannotBeProtectedIsReportedAndNothingStored) {
    TestServices t;
    FakeSecretProtector& secrets = t.secrets;
    RecordingSettingsStore& store = t.store;
    ScriptedPrompter& prompter = t.prompter;
    secrets.broken = true;
    FeatureSet features;
    ControllerOptions options;
    EXPECT_FALSE(ConfirmPortalCredentials(PortalCredentials{"reefer", "TopSecretKey"}, {}, store,
                                          secrets, prompter));
    RecomputePortalOption(store, options, features);
    EXPECT_FALSE(store.written());
    EXPECT_FALSE(options.portal);
    EXPECT_EQ(prompter.messages(), std::vector<std::string>{"Unable to save the portal key."});
}

TEST(PortalCommand, NoteAndBoxTellHowTheStoredKeyRead) {
    const struct {
        SecretStatus status;
        std::string_view note;
        std::vector<std::string> box;
    } kCases[] = {
        {SecretStatus::Done, "", {}},
        {SecretStatus::Failed, kPortalKeyUnreadable, {}},
        {SecretStatus::KeyUnavailable,
         "The saved portal key could not be read from the desktop keyring. It is kept as it is "
         "unless you type a new one.",
         {"The desktop keyring is locked or did not answer, so the saved portal key could not be "
          "read. Unlock the keyring and try again."}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        TestServices t;
        const PortalCredentials opened{"reefer", "", c.status};
        EXPECT_EQ(PortalKeyNote(opened), c.note);
        ReportUnreadPortalKey(opened, t.prompter);
        EXPECT_EQ(t.prompter.messages(), c.box);
    }
}

// The stored key is good but the user's key cannot be had: OK stores a new
// key once it can be sealed, leaves everything as it was when nothing was
// changed, and refuses to replace or clear it with anything else.
TEST(PortalCommand, KeyWhoseKeyIsUnavailableIsReplacedOnlyByANewOne) {
    const std::string kept =
        "The desktop keyring is locked or did not answer, so the saved portal key is kept as it "
        "is. To change or clear it, unlock the keyring and open this dialog again.";
    const std::string notSaved =
        "The desktop keyring is locked or did not answer, so the portal key could not be saved. "
        "Unlock the keyring and try again.";
    const struct {
        const char* name;
        PortalCredentials entered;
        bool keyBackAtOk;
        bool accepted;
        std::string message;  // empty: none
        PortalCredentials stored;
    } kCases[] = {
        {"left as it opened", {"reefer", ""}, false, true, "", {"reefer", "k3y"}},
        {"user name changed", {"someone", ""}, false, false, kept, {"reefer", "k3y"}},
        {"Clear All", {"", ""}, false, false, kept, {"reefer", "k3y"}},
        {"new key, keyring still locked",
         {"reefer", "n3w"},
         false,
         false,
         notSaved,
         {"reefer", "k3y"}},
        {"new key, keyring back", {"", "n3w"}, true, true, "", {"", "n3w"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        TestServices t;
        ASSERT_EQ((PortalCredentials{"reefer", "k3y"}.Store(t.store, t.secrets)),
                  SecretStatus::Done);
        t.secrets.keyUnavailable = true;
        const PortalCredentials opened = PortalCredentials::Read(t.store, t.secrets);
        ASSERT_EQ(opened.keyStatus, SecretStatus::KeyUnavailable);
        t.store.writes.clear();

        t.secrets.keyUnavailable = !c.keyBackAtOk;
        EXPECT_EQ(ConfirmPortalCredentials(c.entered, opened, t.store, t.secrets, t.prompter),
                  c.accepted);
        EXPECT_EQ(t.prompter.messages(), c.message.empty() ? std::vector<std::string>{}
                                                           : std::vector<std::string>{c.message});
        EXPECT_EQ(t.store.writes.empty(), c.stored.key == "k3y");
        t.secrets.keyUnavailable = false;
        const PortalCredentials after = PortalCredentials::Read(t.store, t.secrets);
        EXPECT_EQ(after.username, c.stored.username);
        EXPECT_EQ(after.key, c.stored.key);
    }
}

// The option needs the user name alone: the keyring is not asked again.
TEST(PortalCommand, RecomputingTheOptionOpensNoKey) {
    TestServices t;
    ASSERT_EQ((PortalCredentials{"reefer", "k3y"}.Store(t.store, t.secrets)), SecretStatus::Done);
    t.store.reads.clear();
    FeatureSet features;
    features.Set(Feature::wifi, true);
    ControllerOptions options;
    RecomputePortalOption(t.store, options, features);
    EXPECT_TRUE(options.portal);
    EXPECT_EQ(RecordingSettingsStore::NamesIn(t.store.reads, "Portal"),
              std::vector<std::string>{"username"});
}

}  // namespace
