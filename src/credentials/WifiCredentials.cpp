// SPDX-License-Identifier: GPL-3.0-or-later
#include "credentials/WifiCredentials.h"

#include "credentials/CredentialKind.h"

// Carries the Wifi user name and password between the store, by way of kWifiPassword, and the
// sketch's call. AuthenticationLine writes both fields as they stand, without looking at
// passwordStatus or IsSet, so callers check those first.
WifiCredentials WifiCredentials::Read(SettingsStore& store, SecretProtector& secrets) {
    UserAndSecret read = kWifiPassword.Read(store, secrets);
    return {std::move(read.username), std::move(read.secret), read.status};
}

SecretStatus WifiCredentials::Store(SettingsStore& store, SecretProtector& secrets) const {
    return kWifiPassword.Store(username, password, store, secrets);
}

StoredSectionRules WifiCredentials::StoredRules() {
    return kWifiPassword.StoredRules();
}

std::string WifiCredentials::AuthenticationLine() const {
    return "WifiAuthentication(\"" + username + ":" + password + "\");\r\n";
}
