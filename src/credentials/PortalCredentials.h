// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "shell/SecretProtector.h"
#include "shell/StoredValue.h"

class SettingsStore;

// The web portal's user name and optional key, kept as kPortalKey says (the
// key protected).
struct PortalCredentials {
    std::string username;
    std::string key;
    // How the stored key read (see StoredSecret): when not Done it reads as
    // empty, and neither the dialog nor a sketch may take it for "no key".
    SecretStatus keyStatus = SecretStatus::Done;

    // Both values as stored, user name first; a missing value is empty.
    static PortalCredentials Read(SettingsStore& store, SecretProtector& secrets);
    // The user name alone, without opening the key.
    static std::string StoredUsername(SettingsStore& store);

    // The "Portal" section: the user name, and the key protected.
    static StoredSectionRules StoredRules();

    // User name, then the key in protected form; nothing is written unless
    // both are (see StoreUserAndSecret).
    SecretStatus Store(SettingsStore& store, SecretProtector& secrets) const;

    // The lines of loop() that send the data to the portal, indented; nothing
    // without a user name.
    std::string PortalLines() const;
};
