/*
 * Checks the Wi-Fi credentials and ConfirmWifiCredentials, which judges the entered text, stores
 * an accepted pair and tells the user through the prompter when it refuses. The tests look at the
 * return value, the store and the messages together, since a refusal must leave the store
 * untouched.
 */
#include "credentials/WifiCredentials.h"

#include <gtest/gtest.h>

#include "support/CrlfText.h"
#include "support/TestServices.h"

namespace {

class WifiCredentialsTest : public ::testing::Test, protected TestServices {};

TEST_F(WifiCredentialsTest, SetOnlyWithBothFields) {
    EXPECT_TRUE((WifiCredentials{"u", "p"}.IsSet()));
    EXPECT_FALSE((WifiCredentials{"u", ""}.IsSet()));
    EXPECT_FALSE((WifiCredentials{"", "p"}.IsSet()));
}

TEST_F(WifiCredentialsTest, AuthenticationLineInsertsTheTextAsTyped) {
    EXPECT_EQ((WifiCredentials{"reef", "p%s\"x"}.AuthenticationLine()),
              Crlf("WifiAuthentication(\"reef:p%s\"x\");\n"));
}

struct Entry {
    const char* username;
    const char* password;
    bool accepted;
    // What reading back must give; not compared for refused entries.
    WifiCredentials stored;
};

TEST_F(WifiCredentialsTest, OkAppliesTheLengthRuleToWhatItWouldStore) {
    // The length counted is both texts plus one: 5 + 14 + 1 = 20 is accepted, 5 + 15 + 1 = 21 is
    // refused. With either field empty both are stored empty and the rule does not apply, so the
    // 26-character name alone passes.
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
        // New services for each entry, so writes and messages of an earlier one do not count.
        TestServices fresh;
        EXPECT_EQ(ConfirmWifiCredentials(entry.username, entry.password, fresh.store, fresh.secrets,
                                         fresh.prompter),
                  entry.accepted);
        // Accepting empty fields still writes, because that is how stored credentials are cleared.
        EXPECT_EQ(fresh.store.written(), entry.accepted);
        if (entry.accepted) {
            EXPECT_TRUE(fresh.prompter.shown().empty());
            const WifiCredentials read = WifiCredentials::Read(fresh.store, fresh.secrets);
            EXPECT_EQ(read.username, entry.stored.username);
            EXPECT_EQ(read.password, entry.stored.password);
        } else {
            EXPECT_EQ(
                fresh.prompter.messages(),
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
    // The message may explain the failure but must not repeat the password.
    EXPECT_EQ(prompter.messages()[0].find("TopSecret"), std::string::npos);
}

TEST_F(WifiCredentialsTest, ClearingReplacesStoredCredentials) {
    ASSERT_TRUE(ConfirmWifiCredentials("reef", "secret", store, secrets, prompter));
    EXPECT_TRUE(WifiCredentials::Read(store, secrets).IsSet());
    ASSERT_TRUE(ConfirmWifiCredentials("reef", "", store, secrets, prompter));
    // The fallback "x" would show if the settings were absent; clearing leaves them present and
    // empty.
    EXPECT_EQ(store.ReadString("WifiPassword", "username", "x"), "");
    EXPECT_EQ(store.ReadString("WifiPassword", "password", "x"), "");
}

}  // namespace
