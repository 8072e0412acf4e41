// SPDX-License-Identifier: GPL-3.0-or-later
#include <functional>

#include <gtest/gtest.h>

#include "credentials/PortalCredentials.h"
#include "credentials/WifiCredentials.h"
#include "support/CaseName.h"
#include "support/FakeSecretProtector.h"
#include "support/MemorySettingsStore.h"
#include "support/TestServices.h"

namespace {

// One kind of stored credentials, seen as a user name and a secret.
struct CredentialsKind {
    const char* name;
    // Both the user name and the secret are stored in this settings section.
    const char* section;
    // The setting that holds the secret. It differs by kind, while the user name is under
    // "username" in both.
    const char* secretName;
    // Gives the user name first and the opened secret second, so one test body can compare either
    // kind with a pair.
    std::function<std::pair<std::string, std::string>(SettingsStore&, SecretProtector&)> read;
    // How the stored secret read.
    std::function<SecretStatus(SettingsStore&, SecretProtector&)> status;
    // Takes the user name, then the secret in plain text; protecting it is left to the Store of
    // the type behind it.
    std::function<SecretStatus(SettingsStore&, SecretProtector&, const std::string&,
                               const std::string&)>
        store;
};

// Each row wraps one credentials type, mapping its own field names (password, key) to the common
// shape. The tests below run against every row, so a rule added to one type has to hold for the
// other as well.
const CredentialsKind kKinds[] = {
    {"Wifi", "WifiPassword", "password",
     [](SettingsStore& store, SecretProtector& secrets) {
         const auto read = WifiCredentials::Read(store, secrets);
         return std::pair(read.username, read.password);
     },
     [](SettingsStore& store, SecretProtector& secrets) {
         return WifiCredentials::Read(store, secrets).passwordStatus;
     },
     [](SettingsStore& store, SecretProtector& secrets, const std::string& user,
        const std::string& secret) {
         return WifiCredentials{user, secret}.Store(store, secrets);
     }},
    {"Portal", "Portal", "key",
     [](SettingsStore& store, SecretProtector& secrets) {
         const auto read = PortalCredentials::Read(store, secrets);
         return std::pair(read.username, read.key);
     },
     [](SettingsStore& store, SecretProtector& secrets) {
         return PortalCredentials::Read(store, secrets).keyStatus;
     },
     [](SettingsStore& store, SecretProtector& secrets, const std::string& user,
        const std::string& secret) {
         return PortalCredentials{user, secret}.Store(store, secrets);
     }},
};

// Notes whether each write came inside a batch; its batch end fails on
// request, as a settings file that cannot be replaced does.
class BatchNotingStore : public MemorySettingsStore {
public:
    bool WriteString(std::string_view section, std::string_view name,
                     std::string_view value) override {
        // The flag is sticky: once a write has come at depth 0 it stays true, and a later write
        // inside a batch cannot hide it.
        writtenOutsideBatch = writtenOutsideBatch || depth == 0;
        return MemorySettingsStore::WriteString(section, name, value);
    }
    void BeginBatch() override { ++depth; }
    bool EndBatch() override {
        // The depth drops even when the end is made to fail, so that a test can still check that
        // begins and ends pair up.
        --depth;
        return !failBatchEnd;
    }

    // Number of batches open now; a balanced Store brings it back to 0.
    int depth = 0;
    bool writtenOutsideBatch = false;
    bool failBatchEnd = false;
};

class StoredCredentials : public ::testing::TestWithParam<CredentialsKind>, protected TestServices {
protected:
    // Reads the secret as it lies in the store, without opening it. The fallback text tells an
    // absent setting from one stored as empty.
    std::string StoredSecretValue() {
        return store.ReadString(GetParam().section, GetParam().secretName, "<missing>");
    }
    void Store(const std::string& user, const std::string& secret) {
        // A failed ASSERT leaves only this helper, so the calling test goes on with its next line.
        ASSERT_EQ(GetParam().store(store, secrets, user, secret), SecretStatus::Done);
    }
};

TEST_P(StoredCredentials, MissingValuesReadEmptyWithoutWriting) {
    EXPECT_EQ(GetParam().read(store, secrets), std::pair(std::string(), std::string()));
    // Reading must not save defaults as a side effect, or merely looking at the credentials would
    // create settings.
    EXPECT_FALSE(store.written());
}

TEST_P(StoredCredentials, SecretIsStoredProtectedAndReadsBack) {
    // The quotes, the %s and the colon would be spoiled by any step that quotes, formats or splits
    // the text on its way through the store.
    const std::string secret = "Reef \"Key\" %s:9";
    Store("reefer", secret);
    EXPECT_EQ(store.ReadString(GetParam().section, "username", ""), "reefer");
    EXPECT_TRUE(secrets.IsProtected(StoredSecretValue()));
    // The stored text must not hold even the start of the secret in readable form.
    EXPECT_EQ(StoredSecretValue().find("Reef"), std::string::npos);
    EXPECT_EQ(GetParam().read(store, secrets), std::pair(std::string("reefer"), secret));
}

TEST_P(StoredCredentials, EmptySecretIsStoredEmpty) {
    Store("reefer", "");
    // The setting has to exist and be empty; if it had been skipped, the helper would give its
    // fallback text instead.
    EXPECT_EQ(StoredSecretValue(), "");
    EXPECT_EQ(secrets.protectCalls, 0) << "no key is needed for nothing";
}

TEST_P(StoredCredentials, PlainTextFromAnOlderStoreIsUsedAndStoredProtectedNextTime) {
    // Written directly to the store, past the protector, to get a secret that carries no
    // protection.
    store.WriteString(GetParam().section, "username", "old");
    store.WriteString(GetParam().section, GetParam().secretName, "plain-secret");
    const auto read = GetParam().read(store, secrets);
    EXPECT_EQ(read, std::pair(std::string("old"), std::string("plain-secret")));
    // Storing exactly what was read is what moves the value to the protected form, without the
    // user typing it again.
    Store(read.first, read.second);
    EXPECT_TRUE(secrets.IsProtected(StoredSecretValue()));
    EXPECT_EQ(GetParam().read(store, secrets), read);
}

TEST_P(StoredCredentials, SecretThatCannotBeOpenedReadsEmptyAndKeepsTheUserName) {
    Store("reefer", "secret");
    const std::string stored = StoredSecretValue();

    // Same store, different key: the secret is lost to this reader, but the user name is not
    // protected and still reads.
    FakeSecretProtector otherKey("another user's key");
    EXPECT_EQ(GetParam().read(store, otherKey), std::pair(std::string("reefer"), std::string()));

    // One copy loses its last six characters and the other gains three. Neither may yield a
    // partial secret or the raw stored text.
    for (const std::string& damaged : {stored.substr(0, stored.size() - 6), stored + "%%%"}) {
        store.WriteString(GetParam().section, GetParam().secretName, damaged);
        EXPECT_EQ(GetParam().read(store, secrets), std::pair(std::string("reefer"), std::string()));
    }
    // A number where text is expected also reads as an empty secret, not as "42".
    store.WriteInt(GetParam().section, GetParam().secretName, 42);
    EXPECT_EQ(GetParam().read(store, secrets), std::pair(std::string("reefer"), std::string()));
}

TEST_P(StoredCredentials, ProtectedValueThatCannotBeOpenedReadsEmptyAndIsFlagged) {
    // Takes the protector as an argument because the same stored value is judged below under two
    // different keys.
    const auto status = [&](SecretProtector& protector) {
        return GetParam().status(store, protector);
    };
    // An absent secret and a plain one both count as Done, which leaves Failed for a value that is
    // protected but does not open.
    EXPECT_EQ(status(secrets), SecretStatus::Done) << "nothing stored";
    store.WriteString(GetParam().section, GetParam().secretName, "OldPlainSecret");
    EXPECT_EQ(status(secrets), SecretStatus::Done) << "plain text from an earlier release";
    Store("reefer", "secret");
    EXPECT_EQ(status(secrets), SecretStatus::Done);
    const std::string stored = StoredSecretValue();

    FakeSecretProtector otherKey("another user's key");
    EXPECT_EQ(status(otherKey), SecretStatus::Failed);
    store.WriteString(GetParam().section, GetParam().secretName, stored + "%%%");
    EXPECT_EQ(status(secrets), SecretStatus::Failed) << "damaged text";

    // Storing again under the key now in use replaces the unreadable value and clears the flag, so
    // entering the secret anew is enough to recover.
    ASSERT_EQ(GetParam().store(store, otherKey, "reefer", "set again"), SecretStatus::Done);
    EXPECT_EQ(status(otherKey), SecretStatus::Done);
    EXPECT_EQ(GetParam().read(store, otherKey).second, "set again");
}

// A locked keyring: the stored value is good but reads as empty for now, is
// told apart from one that cannot be opened, and nothing new is sealed.
TEST_P(StoredCredentials, SecretWhoseKeyIsUnavailableIsFlaggedAndLeftAsStored) {
    Store("reefer", "secret");
    const std::string stored = StoredSecretValue();
    secrets.keyUnavailable = true;
    EXPECT_EQ(GetParam().read(store, secrets), std::pair(std::string("reefer"), std::string()));
    EXPECT_EQ(GetParam().status(store, secrets), SecretStatus::KeyUnavailable);

    // The attempt must be refused before anything is written. Otherwise the good value sealed
    // earlier would be lost to one that could not be sealed.
    EXPECT_EQ(GetParam().store(store, secrets, "reefer", "new secret"),
              SecretStatus::KeyUnavailable);
    EXPECT_EQ(StoredSecretValue(), stored);

    // With the key back, the same stored text opens again, and the status returns to Done without
    // a new Store.
    secrets.keyUnavailable = false;
    EXPECT_EQ(GetParam().read(store, secrets),
              std::pair(std::string("reefer"), std::string("secret")));
    EXPECT_EQ(GetParam().status(store, secrets), SecretStatus::Done);
}

TEST_P(StoredCredentials, NothingIsWrittenWhenTheSecretCannotBeProtected) {
    // The two causes are tried in turn because the caller must be able to tell them apart by the
    // returned status.
    secrets.broken = true;
    EXPECT_EQ(GetParam().store(store, secrets, "reefer", "secret"), SecretStatus::Failed);
    secrets.broken = false;
    secrets.keyUnavailable = true;
    EXPECT_EQ(GetParam().store(store, secrets, "reefer", "secret"), SecretStatus::KeyUnavailable);
    // Covers both attempts and both settings: a user name written on its own would end up beside a
    // missing or outdated secret.
    EXPECT_FALSE(store.written());
}

TEST_P(StoredCredentials, UserNameAndSecretReachTheStoreTogether) {
    BatchNotingStore batched;
    ASSERT_EQ(GetParam().store(batched, secrets, "reefer", "secret"), SecretStatus::Done);
    // Writing both values in one batch keeps a new user name from being saved with an old secret.
    EXPECT_FALSE(batched.writtenOutsideBatch);
    EXPECT_EQ(batched.depth, 0);

    batched.failBatchEnd = true;
    // Empty values rule out the protector as the cause, since an empty secret is stored without a
    // protect call. The Failed can then come only from the batch end, whose result Store has to
    // pass on.
    EXPECT_EQ(GetParam().store(batched, secrets, "", ""), SecretStatus::Failed);
    // The batch must be closed on the failing path too; a batch left open would leave the depth at
    // 1.
    EXPECT_EQ(batched.depth, 0);
}

// Runs each TEST_P above once per row of kKinds.
INSTANTIATE_TEST_SUITE_P(Kinds, StoredCredentials, ::testing::ValuesIn(kKinds), CaseName());

}  // namespace
