// SPDX-License-Identifier: GPL-3.0-or-later
#include "sketch/PortalCommand.h"

#include <gtest/gtest.h>

#include <optional>

#include "credentials/CredentialKind.h"
#include "credentials/PortalCredentials.h"
#include "features/FeatureSet.h"
#include "sketch/ControllerOptions.h"
#include "support/TestServices.h"

namespace {

// Tests how the portal option follows from the stored user name and the wifi feature once the
// credentials dialog has closed. A case sets up the store, an accepted dialog writes its values
// through kPortalKey.Confirm, and RecomputePortalOption then reads the store again. The order
// matters, as the option depends on what is stored at that moment and not on the dialog's answer.
// A cancelled dialog skips Confirm, yet the option is still recomputed.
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
        // The option starts as the opposite of the expected result, so a recompute that left it
        // alone would fail in each case.
        options.portal = !c.portalAfter;
        if (c.accepted) {
            EXPECT_TRUE(kPortalKey.Confirm(c.accepted->username, c.accepted->key,
                                           kPortalKey.Read(store, secrets), store, secrets,
                                           t.prompter));
        }
        RecomputePortalOption(store, options, features);
        EXPECT_EQ(options.portal, c.portalAfter);
        // The fallback "x" matches no expected name, so a user name missing from the store is not
        // mistaken for a blank one.
        EXPECT_EQ(store.ReadString("Portal", "username", "x"), c.storedAfter);
        EXPECT_TRUE(t.prompter.shown().empty());
        if (c.accepted) {
            EXPECT_EQ(PortalCredentials::Read(store, secrets).key, c.accepted->key);
        }
    }
}

// The option needs the user name alone: the keyring is not asked again.
TEST(PortalCommand, RecomputingTheOptionOpensNoKey) {
    TestServices t;
    ASSERT_EQ((PortalCredentials{"reefer", "k3y"}.Store(t.store, t.secrets)), SecretStatus::Done);
    // Storing the credentials may read the store too. Clearing the record here leaves only the
    // reads made by RecomputePortalOption to be checked.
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
