// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class CustomMenu;
class FeatureSet;
class RelayConfig;
class SettingsStore;
struct ControllerOptions;

// What the development mode keeps in the store, read by the Controller's
// Generate: the feature flags, the relay ports, delays and masks, the
// temperature unit and the custom menu's entries.
struct ControllerSettings {
    const FeatureSet& features;
    const RelayConfig& relay;
    const ControllerOptions& options;
    const CustomMenu& menu;
};

// The one save of those settings, after a Generate and when the window
// closes: every value replaced at once; false when they could not be kept.
[[nodiscard]] bool SaveControllerSettings(const ControllerSettings& settings, SettingsStore& store);
