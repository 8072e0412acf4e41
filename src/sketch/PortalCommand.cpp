#include "sketch/PortalCommand.h"

#include "shell/Prompter.h"
#include "sketch/ControllerOptions.h"

bool FinishPortalCommand(const std::optional<PortalCredentials>& accepted, SettingsStore& store,
                         SecretProtector& secrets, Prompter& prompter, ControllerOptions& options,
                         const FeatureSet& features) {
    bool stored = true;
    if (accepted && !accepted->Store(store, secrets)) {
        prompter.Inform("Unable to save the portal key.");
        stored = false;
    }
    const bool userNameStored = !PortalCredentials::Read(store, secrets).username.empty();
    options.AfterPortalConfiguration(features, userNameStored);
    return stored;
}
