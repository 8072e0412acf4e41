// SPDX-License-Identifier: GPL-3.0-or-later
#include "credentials/SketchSecrets.h"

#include <string>

#include "credentials/CredentialKind.h"
#include "credentials/PortalCredentials.h"
#include "credentials/StoredSecret.h"
#include "credentials/WifiCredentials.h"
#include "shell/Prompter.h"

namespace {

// Decides from the read statuses of the Wifi password and the portal key whether a sketch may be
// written. Secrets whose key is unavailable share one sentence, each one that failed to open adds
// its own, and AddNote sets a blank line between them. If there is any note, the user gets them
// all in a single box and the answer is false.
void AddNote(std::string& notes, std::string_view note) {
    notes += notes.empty() ? "" : "\n\n";
    notes += note;
}

}  // namespace

bool CheckSketchSecrets(const WifiCredentials& wifi, const PortalCredentials* portal,
                        std::string_view lead, Prompter& prompter) {
    // Without a portal call the portal key cannot hold the sketch back.
    const SecretStatus portalKey = portal ? portal->keyStatus : SecretStatus::Done;
    std::string locked;
    if (wifi.passwordStatus == SecretStatus::KeyUnavailable) {
        locked = kWifiPassword.what;
    }
    if (portalKey == SecretStatus::KeyUnavailable) {
        locked += locked.empty() ? "" : " and ";
        locked += kPortalKey.what;
    }
    std::string notes;
    if (!locked.empty()) {
        AddNote(notes, KeyUnavailableToRead(locked));
    }
    if (wifi.passwordStatus == SecretStatus::Failed) {
        AddNote(notes, kWifiPassword.unreadable);
    }
    if (portalKey == SecretStatus::Failed) {
        AddNote(notes, kPortalKey.unreadable);
    }
    if (notes.empty()) {
        return true;
    }
    prompter.Inform(std::string(lead) + notes);
    return false;
}
