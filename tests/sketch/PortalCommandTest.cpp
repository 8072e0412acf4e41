#include "sketch/PortalCommand.h"

#include <gtest/gtest.h>

#include <optional>

#include "features/FeatureSet.h"
#include "sketch/ControllerOptions.h"
#include "support/FakeSecretProtector.h"
#include "support/MemorySettingsStore.h"
#include "support/ScriptedPrompter.h"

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
    FakeSecretProtector secrets;
    for (const PortalCase& c : cases) {
        SCOPED_TRACE(c.name);
        MemorySettingsStore store;
        store.WriteString("Portal", "username", c.storedBefore);
        ScriptedPrompter prompter;
        FeatureSet features;
        features.Set(Feature::wifi, c.wifi);
        ControllerOptions options;
        options.portal = !c.portalAfter;
        if (c.accepted) {
            EXPECT_TRUE(ConfirmPortalCredentials(*c.accepted, store, secrets, prompter));
        }
        RecomputePortalOption(store, secrets, options, features);
        EXPECT_EQ(options.portal, c.portalAfter);
        EXPECT_EQ(store.ReadString("Portal", "username", "x"), c.storedAfter);
        EXPECT_TRUE(prompter.shown().empty());
        if (c.accepted) {
            EXPECT_EQ(PortalCredentials::Read(store, secrets).key, c.accepted->key);
        }
    }
}

TEST(PortalCommand, KeyThatCannotBeProtectedIsReportedAndNothingStored) {
    FakeSecretProtector secrets;
    secrets.broken = true;
    MemorySettingsStore store;
    ScriptedPrompter prompter;
    FeatureSet features;
    ControllerOptions options;
    EXPECT_FALSE(ConfirmPortalCredentials(PortalCredentials{"reefer", "TopSecretKey"}, store,
                                          secrets, prompter));
    RecomputePortalOption(store, secrets, options, features);
    EXPECT_FALSE(store.written());
    EXPECT_FALSE(options.portal);
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages()[0].find("TopSecretKey"), std::string::npos);
}

}  // namespace
