/*
 * Moves secrets between the store and plain text, so that the credential types need not call the
 * protector themselves.
 */
#include "credentials/StoredSecret.h"

#include <optional>

#include "shell/SecretProtector.h"
#include "shell/SettingsStore.h"

StoredSecret ReadStoredSecret(SettingsStore& store, SecretProtector& secrets,
                              std::string_view section, std::string_view name) {
    std::string stored = store.ReadString(section, name, "");
    if (!secrets.IsProtected(stored)) {
        return {std::move(stored)};
    }
    std::optional<std::string> opened = secrets.Unprotect(stored);
    // The flag lets callers tell a secret that failed to open from one that was never set, as both
    // have an empty value.
    return opened ? StoredSecret{std::move(*opened)} : StoredSecret{{}, true};
}

bool StoreUserAndSecret(SettingsStore& store, SecretProtector& secrets, std::string_view section,
                        std::string_view username, std::string_view secretName,
                        std::string_view secret) {
    // An empty secret skips Protect, so a missing result here can only mean that protecting
    // failed. This runs before the batch starts, which leaves the old user name and secret in
    // place on failure.
    const std::optional<std::string> stored =
        secret.empty() ? std::optional<std::string>(std::string{}) : secrets.Protect(secret);
    if (!stored) {
        return false;
    }
    // One batch, so that the user name is never stored without its secret.
    SettingsBatch batch(store);
    batch.WriteString(section, "username", username);
    batch.WriteString(section, secretName, *stored);
    return batch.End();
}
