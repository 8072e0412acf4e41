// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// What a credentials dialog says about its stored secret, word for word.
struct CredentialTexts {
    std::string keptNote;        // under the fields while the key is unavailable
    std::string unreadableNote;  // under the fields when the secret cannot be opened
    std::string readBox;         // on opening while the key is unavailable
    std::string keptBox;         // OK then without a new secret
    std::string notSavedBox;     // OK then with one
    std::string saveFailedBox;   // OK when the secret cannot be protected
};

inline const CredentialTexts kWifiPasswordTexts{
    "The saved password could not be read from the desktop keyring. It is kept as it is unless "
    "you type a new one.",
    "The saved Wifi password could not be opened. Set it again in the Password Protect "
    "Controller dialog (Controller > Password Protect WIFI...).",
    "The desktop keyring is locked or did not answer, so the saved Wifi password could not be "
    "read. Unlock the keyring and try again.",
    "The desktop keyring is locked or did not answer, so the saved Wifi password is kept as it "
    "is. To change or clear it, unlock the keyring and open this dialog again.",
    "The desktop keyring is locked or did not answer, so the Wifi password could not be saved. "
    "Unlock the keyring and try again.",
    "Unable to save the Wifi password.",
};

inline const CredentialTexts kPortalKeyTexts{
    "The saved portal key could not be read from the desktop keyring. It is kept as it is "
    "unless you type a new one.",
    "The saved portal key could not be opened. Set it again in the Portal Configuration dialog "
    "(Controller > Portal...).",
    "The desktop keyring is locked or did not answer, so the saved portal key could not be "
    "read. Unlock the keyring and try again.",
    "The desktop keyring is locked or did not answer, so the saved portal key is kept as it is. "
    "To change or clear it, unlock the keyring and open this dialog again.",
    "The desktop keyring is locked or did not answer, so the portal key could not be saved. "
    "Unlock the keyring and try again.",
    "Unable to save the portal key.",
};
