// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class FeatureSet;
class SettingsStore;
struct ControllerOptions;

// Once the portal dialog has closed, by OK or by Cancel: the portal option is
// on exactly when a portal user name is stored, as far as the wifi feature
// allows. The key is not read, so the keyring is not asked again.
void RecomputePortalOption(SettingsStore& store, ControllerOptions& options,
                           const FeatureSet& features);
