#pragma once

#include <string>

class SecretProtector;
class SettingsStore;

// The web portal's user name and optional key, kept in the "Portal" section
// (the key protected).
struct PortalCredentials {
    std::string username;
    std::string key;

    // Both values as stored, user name first; a missing value is empty.
    static PortalCredentials Read(SettingsStore& store, SecretProtector& secrets);

    // User name, then the key in protected form. False when it could not be stored.
    bool Store(SettingsStore& store, SecretProtector& secrets) const;

    // The lines of loop() that send the data to the portal, indented; nothing
    // without a user name.
    std::string PortalLines() const;
};
