// SPDX-License-Identifier: GPL-3.0-or-later
#include "sketch/PortalCommand.h"

#include "credentials/PortalCredentials.h"
#include "sketch/ControllerOptions.h"

// Reduces the stored portal user name to whether it is empty, and lets AfterPortalConfiguration
// settle the option from that and the features.
void RecomputePortalOption(SettingsStore& store, ControllerOptions& options,
                           const FeatureSet& features) {
    const bool userNameStored = !PortalCredentials::StoredUsername(store).empty();
    options.AfterPortalConfiguration(features, userNameStored);
}
