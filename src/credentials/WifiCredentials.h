// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "shell/SecretProtector.h"
#include "shell/StoredValue.h"

class SettingsStore;

// The user name and password that protect the controller's Wifi interface,
// kept as kWifiPassword says (the password protected).
struct WifiCredentials {
    std::string username;
    std::string password;
    // How the stored password read (see StoredSecret): when not Done it
    // reads as empty, and neither the dialog nor a sketch may take it for
    // "no password".
    SecretStatus passwordStatus = SecretStatus::Done;

    // Both values as stored, user name first; a missing value is empty.
    static WifiCredentials Read(SettingsStore& store, SecretProtector& secrets);

    // User name, then the password in protected form; nothing is written
    // unless both are (see StoreUserAndSecret).
    SecretStatus Store(SettingsStore& store, SecretProtector& secrets) const;

    // The "WifiPassword" section: the user name, and the password protected.
    static StoredSectionRules StoredRules();

    // Set exactly when both are non-empty.
    bool IsSet() const { return !username.empty() && !password.empty(); }

    // The call the sketches write (after their indent): WifiAuthentication("user:password");
    std::string AuthenticationLine() const;
};
