// SPDX-License-Identifier: GPL-3.0-or-later
#include "credentials/CredentialKind.h"

#include <gtest/gtest.h>

#include "support/CaseName.h"
#include "support/CredentialTexts.h"
#include "support/TestServices.h"

namespace {

// OK while the stored secret cannot be read for want of the user's key.
struct LockedOk {
    const char* name;
    const char* username;
    const char* secret;
    // Whether the key can be had again by the time OK is pressed; it is always unavailable while
    // the dialog opens.
    bool keyBackAtOk;
    // What Confirm returns, true meaning that the dialog may close.
    bool accepted;
    std::string message;  // empty: none
    // What a later reading with the key available must find, for refused entries as well.
    const char* storedUsername;
    const char* storedSecret;
};

// One kind with what its dialog says.
struct KindCase {
    const char* name;
    const CredentialKind* kind;
    const char* section;
    const char* secretName;
    const CredentialTexts* texts;
    // What only this kind does at OK while the key is unavailable.
    std::vector<LockedOk> ownLockedOks;
};

// The kinds part where a user name is missing. Wifi refuses a new password without one while the
// key is away, whereas Portal stores a key alone. Wifi also has the limit on length: 6 and 23
// characters plus one make the 30 in its message.
const KindCase kKinds[] = {
    {"Wifi",
     &kWifiPassword,
     "WifiPassword",
     "password",
     &kWifiPasswordTexts,
     {
         {"user name cleared, new password", "", "fresh", false, false, kWifiPasswordTexts.keptBox,
          "reefer", "k3y"},
         {"new password too long", "reefer", "a-password-far-too-long", true, false,
          "Username & Password length cannot exceed 20 chars.\n\nYour length:  30", "reefer",
          "k3y"},
     }},
    {"Portal",
     &kPortalKey,
     "Portal",
     "key",
     &kPortalKeyTexts,
     {
         {"new key without a user name, keyring back", "", "n3w", true, true, "", "", "n3w"},
     }},
};

// Runs every test below once for each kind, so a rule they share is written once and only the
// texts and names come from the table.
class CredentialKindTest : public ::testing::TestWithParam<KindCase>, protected TestServices {
protected:
    const CredentialKind& Kind() const { return *GetParam().kind; }
    const CredentialTexts& Texts() const { return *GetParam().texts; }
};

TEST_P(CredentialKindTest, NoteAndBoxTellHowTheStoredSecretRead) {
    // An unreadable secret gets a note but no box; one whose key is unavailable gets both; a good
    // one gets neither.
    const struct {
        SecretStatus status;
        std::string note;
        std::vector<std::string> box;
    } kCases[] = {
        {SecretStatus::Done, "", {}},
        {SecretStatus::Failed, Texts().unreadableNote, {}},
        {SecretStatus::KeyUnavailable, Texts().keptNote, {Texts().readBox}},
    };
    EXPECT_EQ(Kind().unreadable, Texts().unreadableNote) << "Generate says the same";
    for (const auto& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        // New services for each case, so a box from the case before is not counted again.
        TestServices fresh;
        const UserAndSecret opened{"reefer", "", c.status};
        EXPECT_EQ(Kind().Note(opened), c.note);
        Kind().ReportUnread(opened, fresh.prompter);
        EXPECT_EQ(fresh.prompter.messages(), c.box);
    }
}

TEST_P(CredentialKindTest, OkThatCannotProtectTheSecretKeepsTheDialogOpen) {
    // Sealing fails from here on. Confirm must then write nothing at all, not even the user name,
    // or the store would hold half of the entry.
    secrets.broken = true;
    EXPECT_FALSE(Kind().Confirm("reef", "TopSecret", {}, store, secrets, prompter));
    EXPECT_FALSE(store.written());
    EXPECT_EQ(prompter.messages(), std::vector<std::string>{Texts().saveFailedBox});
}

// The stored secret is good but its key cannot be had: OK stores a new one
// once it can be sealed, leaves everything as it was when nothing was
// changed, and refuses to replace or clear it with anything else.
TEST_P(CredentialKindTest, SecretWhoseKeyIsUnavailableIsReplacedOnlyByANewOne) {
    // All cases start from reefer and k3y. An empty secret with the same user name means that
    // nothing was changed, because the dialog could not show the stored one; any other entry
    // without a new secret is refused.
    std::vector<LockedOk> cases = {
        {"left as it opened", "reefer", "", false, true, "", "reefer", "k3y"},
        {"user name changed", "someone", "", false, false, Texts().keptBox, "reefer", "k3y"},
        {"both cleared", "", "", false, false, Texts().keptBox, "reefer", "k3y"},
        {"new secret, keyring still locked", "reefer", "n3w", false, false, Texts().notSavedBox,
         "reefer", "k3y"},
        {"new secret, keyring back", "someone", "n3w", true, true, "", "someone", "n3w"},
    };
    cases.insert(cases.end(), GetParam().ownLockedOks.begin(), GetParam().ownLockedOks.end());
    for (const LockedOk& c : cases) {
        SCOPED_TRACE(c.name);
        TestServices t;
        // Stored while the key is still available, so a good sealed value exists before the key is
        // taken away.
        ASSERT_EQ(Kind().Store("reefer", "k3y", t.store, t.secrets), SecretStatus::Done);
        // The stored form itself, not the opened secret: it shows below whether the value was
        // sealed anew.
        const std::string sealed =
            t.store.ReadString(GetParam().section, GetParam().secretName, "");
        t.secrets.keyUnavailable = true;
        const UserAndSecret opened = Kind().Read(t.store, t.secrets);
        ASSERT_EQ(opened.status, SecretStatus::KeyUnavailable);
        // Forgets the writes of the set-up, so that those left at the end come from Confirm.
        t.store.writes.clear();

        t.secrets.keyUnavailable = !c.keyBackAtOk;
        EXPECT_EQ(Kind().Confirm(c.username, c.secret, opened, t.store, t.secrets, t.prompter),
                  c.accepted);
        EXPECT_EQ(t.prompter.messages(), c.message.empty() ? std::vector<std::string>{}
                                                           : std::vector<std::string>{c.message});
        // The key is needed again to open what is stored now, also in the cases where it was away
        // at OK.
        t.secrets.keyUnavailable = false;
        const UserAndSecret after = Kind().Read(t.store, t.secrets);
        EXPECT_EQ(after.username, c.storedUsername);
        EXPECT_EQ(after.secret, c.storedSecret);
        // k3y still being there means that nothing may have been written, not even the same secret
        // sealed again. The string_view makes this a comparison of texts; two plain pointers would
        // be compared by address.
        if (std::string_view(c.storedSecret) == "k3y") {
            EXPECT_TRUE(t.store.writes.empty());
            EXPECT_EQ(t.store.ReadString(GetParam().section, GetParam().secretName, ""), sealed);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, CredentialKindTest, ::testing::ValuesIn(kKinds), CaseName());

class WifiPasswordKindTest : public ::testing::Test, protected TestServices {};

// One entry in the dialog and what the store holds afterwards; stored is not looked at for a
// refused entry.
struct Entry {
    const char* username;
    const char* password;
    bool accepted;
    UserAndSecret stored;
};

TEST_F(WifiPasswordKindTest, OkAppliesTheLengthRuleToWhatItWouldStore) {
    // The length counts one more than the characters of both fields: 5 + 14 + 1 = 20 is accepted,
    // 5 + 15 + 1 = 21 is not. If either field is empty, both are stored empty, so the last user
    // name passes although its 26 characters alone are over the limit.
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
        EXPECT_EQ(kWifiPassword.Confirm(entry.username, entry.password, {}, fresh.store,
                                        fresh.secrets, fresh.prompter),
                  entry.accepted);
        // A refused entry must leave the store untouched, and an accepted one must write even when
        // all it stores is empty.
        EXPECT_EQ(fresh.store.written(), entry.accepted);
        if (entry.accepted) {
            EXPECT_TRUE(fresh.prompter.shown().empty());
            const UserAndSecret read = kWifiPassword.Read(fresh.store, fresh.secrets);
            EXPECT_EQ(read.username, entry.stored.username);
            EXPECT_EQ(read.secret, entry.stored.secret);
        } else {
            EXPECT_EQ(
                fresh.prompter.messages(),
                std::vector<std::string>{
                    "Username & Password length cannot exceed 20 chars.\n\nYour length:  21"});
        }
    }
}

TEST_F(WifiPasswordKindTest, ClearingReplacesStoredCredentials) {
    ASSERT_TRUE(kWifiPassword.Confirm("reef", "secret", {}, store, secrets, prompter));
    // Confirm is given what the dialog read when it opened, so this reading has to come before the
    // clearing.
    const UserAndSecret opened = kWifiPassword.Read(store, secrets);
    EXPECT_EQ(opened.secret, "secret");
    ASSERT_TRUE(kWifiPassword.Confirm("reef", "", opened, store, secrets, prompter));
    // The fallback "x" tells a value stored as empty from one that is not there: a removed value
    // would read as x.
    EXPECT_EQ(store.ReadString("WifiPassword", "username", "x"), "");
    EXPECT_EQ(store.ReadString("WifiPassword", "password", "x"), "");
}

}  // namespace
