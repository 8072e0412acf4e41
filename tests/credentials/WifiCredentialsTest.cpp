#include "credentials/WifiCredentials.h"

#include <gtest/gtest.h>

#include "support/FakeSecretProtector.h"
#include "support/MemorySettingsStore.h"
#include "support/ScriptedPrompter.h"

namespace {

class WifiCredentialsTest : public ::testing::Test {
protected:
    FakeSecretProtector secrets;
    MemorySettingsStore store;
    ScriptedPrompter prompter;
};

TEST_F(WifiCredentialsTest, SetOnlyWithBothFields) {
    EXPECT_TRUE((WifiCredentials{"u", "p"}.IsSet()));
    EXPECT_FALSE((WifiCredentials{"u", ""}.IsSet()));
    EXPECT_FALSE((WifiCredentials{"", "p"}.IsSet()));
}

TEST_F(WifiCredentialsTest, AuthenticationLineInsertsTheTextAsTyped) {
    EXPECT_EQ((WifiCredentials{"reef", "p%s\"x"}.AuthenticationLine()),
              "WifiAuthentication(\"reef:p%s\"x\");\r\n");
}

struct Entry {
    const char* username;
    const char* password;
    bool accepted;
    WifiCredentials stored;
};

TEST_F(WifiCredentialsTest, OkAppliesTheLengthRuleToWhatItWouldStore) {
    const Entry entries[] = {
        {"abcde", "12345678901234", true, {"abcde", "12345678901234"}},  // 20
        {"abcde", "123456789012345", false, {}},                         // 21
        {"abcde", "", true, {"", ""}},
        {"", "secret", true, {"", ""}},
        {"", "", true, {"", ""}},
        {"a-very-long-user-name-only", "", true, {"", ""}},
    };
    for (const Entry& entry : entries) {
        SCOPED_TRACE(std::string(entry.username) + "/" + entry.password);
        MemorySettingsStore fresh;
        ScriptedPrompter boxes;
        EXPECT_EQ(ConfirmWifiCredentials(entry.username, entry.password, fresh, secrets, boxes),
                  entry.accepted);
        EXPECT_EQ(fresh.written(), entry.accepted);
        if (entry.accepted) {
            EXPECT_TRUE(boxes.shown().empty());
            const WifiCredentials read = WifiCredentials::Read(fresh, secrets);
            EXPECT_EQ(read.username, entry.stored.username);
            EXPECT_EQ(read.password, entry.stored.password);
        } else {
            EXPECT_EQ(
                boxes.messages(),
                std::vector<std::string>{
                    "Username & Password length cannot exceed 20 chars.\n\nYour length:  21"});
        }
    }
}

TEST_F(WifiCredentialsTest, OkThatCannotProtectThePasswordKeepsTheDialogOpen) {
    secrets.broken = true;
    EXPECT_FALSE(ConfirmWifiCredentials("reef", "TopSecret", store, secrets, prompter));
    EXPECT_FALSE(store.written());
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages()[0].find("TopSecret"), std::string::npos);
}

TEST_F(WifiCredentialsTest, ClearingReplacesStoredCredentials) {
    ASSERT_TRUE(ConfirmWifiCredentials("reef", "secret", store, secrets, prompter));
    EXPECT_TRUE(WifiCredentials::Read(store, secrets).IsSet());
    ASSERT_TRUE(ConfirmWifiCredentials("reef", "", store, secrets, prompter));
    EXPECT_EQ(store.ReadString("WifiPassword", "username", "x"), "");
    EXPECT_EQ(store.ReadString("WifiPassword", "password", "x"), "");
}

}  // namespace
