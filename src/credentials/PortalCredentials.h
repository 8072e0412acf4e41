#pragma once

#include <string>
#include <string_view>

#include "shell/StoredValue.h"

class SecretProtector;
class SettingsStore;

// What the portal dialog and Generate say when the stored key could not be opened.
inline constexpr std::string_view kPortalKeyUnreadable =
    "The saved portal key could not be opened. Set it again in the Portal Configuration "
    "dialog (Controller > Portal...).";

// The web portal's user name and optional key, kept in the "Portal" section
// (the key protected).
struct PortalCredentials {
    std::string username;
    std::string key;
    // A key is stored but could not be opened: it reads as empty, and neither
    // the dialog nor a sketch may take it for "no key".
    bool keyUnreadable = false;

    // Both values as stored, user name first; a missing value is empty.
    static PortalCredentials Read(SettingsStore& store, SecretProtector& secrets);

    // The "Portal" section: the user name, and the key protected.
    static StoredSectionRules StoredRules();

    // User name, then the key in protected form. False when it could not be stored.
    bool Store(SettingsStore& store, SecretProtector& secrets) const;

    // The lines of loop() that send the data to the portal, indented; nothing
    // without a user name.
    std::string PortalLines() const;
};
