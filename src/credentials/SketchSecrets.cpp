/*
 * Gathers the notes on stored secrets that could not be opened into one message; a single note is
 * enough to hold the sketch back.
 */
#include "credentials/SketchSecrets.h"

#include <string>

#include "credentials/PortalCredentials.h"
#include "credentials/WifiCredentials.h"
#include "shell/Prompter.h"

bool CheckSketchSecrets(const WifiCredentials& wifi, const PortalCredentials* portal,
                        std::string_view lead, Prompter& prompter) {
    std::string notes;
    if (wifi.passwordUnreadable) {
        notes += kWifiPasswordUnreadable;
    }
    if (portal && portal->keyUnreadable) {
        // Separates two notes; a portal note on its own follows the lead directly.
        notes += notes.empty() ? "" : "\n\n";
        notes += kPortalKeyUnreadable;
    }
    if (notes.empty()) {
        return true;
    }
    prompter.Inform(std::string(lead) + notes);
    return false;
}
