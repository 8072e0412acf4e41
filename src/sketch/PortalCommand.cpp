#include "sketch/PortalCommand.h"

#include "credentials/StoredSecret.h"
#include "shell/Prompter.h"
#include "sketch/ControllerOptions.h"

namespace {

constexpr std::string_view kWhat = "portal key";

}  // namespace

std::string_view PortalKeyNote(const PortalCredentials& opened) {
    return UnopenedSecretNote(opened.keyStatus, kPortalKeyKept, kPortalKeyUnreadable);
}

void ReportUnreadPortalKey(const PortalCredentials& opened, Prompter& prompter) {
    ReportKeyUnavailableToRead(opened.keyStatus, kWhat, prompter);
}

bool ConfirmPortalCredentials(const PortalCredentials& entered, const PortalCredentials& opened,
                              SettingsStore& store, SecretProtector& secrets, Prompter& prompter) {
    if (opened.keyStatus == SecretStatus::KeyUnavailable && entered.key.empty()) {
        if (entered.username == opened.username) {
            return true;
        }
        prompter.Inform(KeptWhileKeyUnavailable(kWhat));
        return false;
    }
    return ReportSecretStored(entered.Store(store, secrets), kWhat,
                              "Unable to save the portal key.", prompter);
}

void RecomputePortalOption(SettingsStore& store, ControllerOptions& options,
                           const FeatureSet& features) {
    const bool userNameStored = !PortalCredentials::StoredUsername(store).empty();
    options.AfterPortalConfiguration(features, userNameStored);
}
