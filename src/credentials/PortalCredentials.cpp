// SPDX-License-Identifier: GPL-3.0-or-later
#include "credentials/PortalCredentials.h"

#include "credentials/CredentialKind.h"

// Carries the portal's user name and key between the store and the sketch text. Reading, storing
// and the section's rules are passed on to kPortalKey; PortalLines uses the two text fields alone,
// so keyStatus has to be checked before its result is used.
PortalCredentials PortalCredentials::Read(SettingsStore& store, SecretProtector& secrets) {
    UserAndSecret read = kPortalKey.Read(store, secrets);
    return {std::move(read.username), std::move(read.secret), read.status};
}

std::string PortalCredentials::StoredUsername(SettingsStore& store) {
    return kPortalKey.StoredUsername(store);
}

SecretStatus PortalCredentials::Store(SettingsStore& store, SecretProtector& secrets) const {
    return kPortalKey.Store(username, key, store, secrets);
}

StoredSectionRules PortalCredentials::StoredRules() {
    return kPortalKey.StoredRules();
}

std::string PortalCredentials::PortalLines() const {
    if (username.empty()) {
        return {};
    }
    std::string lines =
        "    // This sends all the data to the portal\r\n"
        "    // Do not add any custom code that changes any relay status after this line\r\n"
        "    // The only code after this line should be the ShowInterface function\r\n"
        "    Tidewarden.Portal(\"" +
        username;
    if (!key.empty()) {
        // The user name's quote is still open here: "ann" and "k1" end as Portal("ann", "k1").
        // MaskSketchSecrets searches for this exact separator, so change both together.
        lines += "\", \"" + key;
    }
    lines += "\");\r\n";
    return lines;
}
