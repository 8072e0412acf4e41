// SPDX-License-Identifier: GPL-3.0-or-later
#include "credentials/StoredSecret.h"

#include "shell/SettingsStore.h"

namespace {

// Moves a secret between plain text and its protected form in the store, and words the messages
// for a keyring that does not give the key. Reading tells the two forms apart with IsProtected;
// writing protects the secret first and opens the store batch only once that has succeeded. The
// three message functions continue the sentence begun by this lead, so it has to end in "so ".
constexpr std::string_view kKeyringLead = "The desktop keyring is locked or did not answer, so ";

}  // namespace

StoredSecret ReadStoredSecret(SettingsStore& store, SecretProtector& secrets,
                              std::string_view section, std::string_view name) {
    std::string stored = store.ReadString(section, name, "");
    if (!secrets.IsProtected(stored)) {
        return {std::move(stored), SecretStatus::Done};
    }
    SecretResult opened = secrets.Unprotect(stored);
    if (opened.status != SecretStatus::Done) {
        // The stored value is left untouched, so a later read can still succeed once the key is
        // available.
        return {{}, opened.status};
    }
    return {std::move(opened.text), SecretStatus::Done};
}

SecretStatus StoreUserAndSecret(SettingsStore& store, SecretProtector& secrets,
                                std::string_view section, std::string_view username,
                                std::string_view secretName, std::string_view secret) {
    // An empty secret skips Protect, so storing it needs no key.
    const SecretResult stored = secret.empty() ? SecretResult::Done({}) : secrets.Protect(secret);
    if (stored.status != SecretStatus::Done) {
        return stored.status;
    }
    // One batch, so that the user name is never stored without its secret.
    SettingsBatch batch(store);
    batch.WriteString(section, "username", username);
    batch.WriteString(section, secretName, stored.text);
    // A batch that was not written gives Failed, never KeyUnavailable, since by now the key is no
    // longer the reason.
    return batch.End() ? SecretStatus::Done : SecretStatus::Failed;
}

std::string KeyUnavailableToRead(std::string_view what) {
    return std::string(kKeyringLead) + "the saved " + std::string(what) +
           " could not be read. Unlock the keyring and try again.";
}

std::string KeyUnavailableToSave(std::string_view what) {
    return std::string(kKeyringLead) + "the " + std::string(what) +
           " could not be saved. Unlock the keyring and try again.";
}

std::string KeptWhileKeyUnavailable(std::string_view what) {
    return std::string(kKeyringLead) + "the saved " + std::string(what) +
           " is kept as it is. To change or clear it, unlock the keyring and open this dialog "
           "again.";
}
