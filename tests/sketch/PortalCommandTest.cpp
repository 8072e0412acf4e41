/*
 * Follows portal credentials from an accepted dialog into the settings store and from there into
 * options.portal. ConfirmPortalCredentials protects and stores them, then RecomputePortalOption
 * works the option out again from the stored user name and the wifi feature, so it has to run
 * after the confirmation. The second test makes the protection fail and expects no write at all.
 */
#include "sketch/PortalCommand.h"

#include <gtest/gtest.h>

#include <optional>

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
    // The option ends up on only when a user name is stored and wifi is on. An empty key does not
    // matter, and the last row stores its name although the portal stays off.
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
        // Starting from the opposite of the expected value means the test fails if the option is
        // left unassigned.
        options.portal = !c.portalAfter;
        if (c.accepted) {
            EXPECT_TRUE(ConfirmPortalCredentials(*c.accepted, store, secrets, t.prompter));
        }
        RecomputePortalOption(store, secrets, options, features);
        EXPECT_EQ(options.portal, c.portalAfter);
        // The fallback "x" tells a missing user name from one stored as empty.
        EXPECT_EQ(store.ReadString("Portal", "username", "x"), c.storedAfter);
        EXPECT_TRUE(t.prompter.shown().empty());
        if (c.accepted) {
            // The key is read back through the protector, so this covers both directions of the
            // protection.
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
    EXPECT_FALSE(ConfirmPortalCredentials(PortalCredentials{"reefer", "TopSecretKey"}, store,
                                          secrets, prompter));
    RecomputePortalOption(store, secrets, options, features);
    EXPECT_FALSE(store.written());
    EXPECT_FALSE(options.portal);
    ASSERT_EQ(prompter.messages().size(), 1u);
    // The error message may say what failed but must not quote the key.
    EXPECT_EQ(prompter.messages()[0].find("TopSecretKey"), std::string::npos);
}

}  // namespace
