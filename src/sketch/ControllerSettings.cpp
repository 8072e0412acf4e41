// SPDX-License-Identifier: GPL-3.0-or-later
#include "sketch/ControllerSettings.h"

#include "features/FeatureSet.h"
#include "shell/SettingsStore.h"
#include "sketch/ControllerOptions.h"
#include "sketch/CustomMenu.h"
#include "sketch/RelayConfig.h"

// Saves the four parts of the settings inside one outer batch and reports success when the batch
// and each part succeeded.
bool SaveControllerSettings(const ControllerSettings& settings, SettingsStore& store) {
    SettingsBatch batch(store);
    const bool features = settings.features.SaveToSettings(store);
    const bool relay = settings.relay.Save(store);
    const bool unit = settings.options.SaveTemperatureUnit(store);
    const bool menu = settings.menu.Save(store);
    // End comes first so that it runs even after a failed part; later in the chain, && could skip
    // it.
    return batch.End() && features && relay && unit && menu;
}
