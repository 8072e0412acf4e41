/*
 * Stores the portal login and derives the portal option from what is stored.
 */
#include "sketch/PortalCommand.h"

#include "shell/Prompter.h"
#include "sketch/ControllerOptions.h"

bool ConfirmPortalCredentials(const PortalCredentials& entered, SettingsStore& store,
                              SecretProtector& secrets, Prompter& prompter) {
    if (!entered.Store(store, secrets)) {
        prompter.Inform("Unable to save the portal key.");
        return false;
    }
    return true;
}

void RecomputePortalOption(SettingsStore& store, SecretProtector& secrets,
                           ControllerOptions& options, const FeatureSet& features) {
    // The user name is read back from the store rather than taken from the dialog, so a cancelled
    // dialog gives the right answer too.
    const bool userNameStored = !PortalCredentials::Read(store, secrets).username.empty();
    options.AfterPortalConfiguration(features, userNameStored);
}
