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
        TestServices fresh;
        EXPECT_EQ(ConfirmWifiCredentials(entry.username, entry.password, {}, fresh.store,
                                         fresh.secrets, fresh.prompter),
                  entry.accepted);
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
    EXPECT_FALSE(ConfirmWifiCredentials("reef", "TopSecret", {}, store, secrets, prompter));
    EXPECT_FALSE(store.written());
    EXPECT_EQ(prompter.messages(), std::vector<std::string>{"Unable to save the Wifi password."});
}

TEST_F(WifiCredentialsTest, ClearingReplacesStoredCredentials) {
    ASSERT_TRUE(ConfirmWifiCredentials("reef", "secret", {}, store, secrets, prompter));
    const WifiCredentials opened = WifiCredentials::Read(store, secrets);
    EXPECT_TRUE(opened.IsSet());
    ASSERT_TRUE(ConfirmWifiCredentials("reef", "", opened, store, secrets, prompter));
    EXPECT_EQ(store.ReadString("WifiPassword", "username", "x"), "");
    EXPECT_EQ(store.ReadString("WifiPassword", "password", "x"), "");
}

TEST_F(WifiCredentialsTest, NoteAndBoxTellHowTheStoredPasswordRead) {
    const struct {
        SecretStatus status;
        std::string_view note;
        std::vector<std::string> box;
    } kCases[] = {
        {SecretStatus::Done, "", {}},
        {SecretStatus::Failed, kWifiPasswordUnreadable, {}},
        {SecretStatus::KeyUnavailable,
         "The saved password could not be read from the desktop keyring. It is kept as it is "
         "unless you type a new one.",
         {"The desktop keyring is locked or did not answer, so the saved Wifi password could not "
          "be read. Unlock the keyring and try again."}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        TestServices fresh;
        const WifiCredentials opened{"reef", "", c.status};
        EXPECT_EQ(WifiPasswordNote(opened), c.note);
        ReportUnreadWifiPassword(opened, fresh.prompter);
        EXPECT_EQ(fresh.prompter.messages(), c.box);
    }
}

// The stored password is good but its key cannot be had: OK stores a new
// pair once it can be sealed, leaves everything as it was when nothing was
// changed, and refuses to replace or clear it with anything else.
TEST_F(WifiCredentialsTest, PasswordWhoseKeyIsUnavailableIsReplacedOnlyByANewOne) {
    const std::string kept =
        "The desktop keyring is locked or did not answer, so the saved Wifi password is kept as "
        "it is. To change or clear it, unlock the keyring and open this dialog again.";
    const std::string notSaved =
        "The desktop keyring is locked or did not answer, so the Wifi password could not be "
        "saved. Unlock the keyring and try again.";
    const struct {
        const char* name;
        const char* username;
        const char* password;
        bool keyBackAtOk;
        bool accepted;
        std::string message;  // empty: none
        const char* storedPassword;
    } kCases[] = {
        {"left as it opened", "reef", "", false, true, "", "secret"},
        {"user name changed", "reefer", "", false, false, kept, "secret"},
        {"both cleared", "", "", false, false, kept, "secret"},
        {"user name cleared, new password", "", "fresh", false, false, kept, "secret"},
        {"new password, keyring still locked", "reef", "fresh", false, false, notSaved, "secret"},
        {"new password, keyring back", "reefer", "fresh", true, true, "", "fresh"},
        {"new password too long", "reef", "a-password-far-too-long", true, false,
         "Username & Password length cannot exceed 20 chars.\n\nYour length:  28", "secret"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        TestServices fresh;
        ASSERT_EQ((WifiCredentials{"reef", "secret"}.Store(fresh.store, fresh.secrets)),
                  SecretStatus::Done);
        const std::string stored = fresh.store.ReadString("WifiPassword", "password", "");
        fresh.secrets.keyUnavailable = true;
        const WifiCredentials opened = WifiCredentials::Read(fresh.store, fresh.secrets);
        ASSERT_EQ(opened.passwordStatus, SecretStatus::KeyUnavailable);
        fresh.store.writes.clear();

        fresh.secrets.keyUnavailable = !c.keyBackAtOk;
        EXPECT_EQ(ConfirmWifiCredentials(c.username, c.password, opened, fresh.store, fresh.secrets,
                                         fresh.prompter),
                  c.accepted);
        EXPECT_EQ(fresh.prompter.messages(), c.message.empty()
                                                 ? std::vector<std::string>{}
                                                 : std::vector<std::string>{c.message});
        fresh.secrets.keyUnavailable = false;
        EXPECT_EQ(WifiCredentials::Read(fresh.store, fresh.secrets).password, c.storedPassword);
        if (std::string_view(c.storedPassword) == "secret") {
            EXPECT_TRUE(fresh.store.writes.empty());
            EXPECT_EQ(fresh.store.ReadString("WifiPassword", "password", ""), stored);
            EXPECT_EQ(fresh.store.ReadString("WifiPassword", "username", ""), "reef");
        }
    }
}

}  // namespace
