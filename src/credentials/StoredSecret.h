#pragma once

#include <string>
#include <string_view>

class SecretProtector;
class SettingsStore;

// A secret as read from the store.
struct StoredSecret {
    std::string value;
    // A protected value is stored but could not be opened (another user's key,
    // a damaged key or text); the value reads as empty and must be set again.
    bool unreadable = false;
};

// A secret kept in the store in protected form. A value that is not in that
// form is plain text left by an earlier release and is taken as it is.
StoredSecret ReadStoredSecret(SettingsStore& store, SecretProtector& secrets,
                              std::string_view section, std::string_view name);

// Writes the user name as it is, then the secret protected (an empty secret
// as an empty value), both in one store batch. When the secret cannot be
// protected nothing is written. False when something was not written.
bool StoreUserAndSecret(SettingsStore& store, SecretProtector& secrets, std::string_view section,
                        std::string_view username, std::string_view secretName,
                        std::string_view secret);
