// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenshotSettings.h"

#include "features/FeatureSet.h"
#include "shell/LibraryVersion.h"
#include "shell/Policies.h"
#include "shell/SettingsStore.h"
#include "sketch/CustomMenu.h"
#include "sketch/RelayConfig.h"

// Fills a settings store and a custom menu with fixed content for the rendered scenes. The writes
// are chained, so the first that fails skips the rest, the relays included, and the result is
// false.
bool StoreScreenshotSettings(SettingsStore& store) {
    const bool stored =
        store.WriteInt("", "RegistrySavePrompt", static_cast<int>(SavePolicy::Always)) &&
        store.WriteInt("", "LaunchArduino", static_cast<int>(LaunchPolicy::Never)) &&
        store.WriteInt("", "DevelopmentLibraries", static_cast<int>(LibraryMode::Development)) &&
        store.WriteInt("", "DevLibraryVersion", static_cast<int>(LibraryChoice::Force09x));

    // Built in memory first; nothing reaches the store before Save.
    RelayConfig relay;
    relay.SetDevice(1, RelayDevice::MetalHalides);
    relay.SetDevice(2, RelayDevice::StandardLights);
    relay.SetDevice(3, RelayDevice::Heater);
    relay.SetDevice(4, RelayDevice::FanChiller);
    relay.SetDevice(5, RelayDevice::Wavemaker1);
    relay.SetDevice(6, RelayDevice::Wavemaker2);
    relay.SetDevice(7, RelayDevice::DosingPump1);
    relay.SetDevice(8, RelayDevice::DelayOn);
    // The delay belongs to the port given DelayOn just above, so both calls must name the same
    // port, 8.
    relay.SetDelay(8, 10);
    return stored && relay.Save(store);
}

void FillCustomMenu(FeatureSet& features, CustomMenu& menu) {
    features.Set(Feature::CUSTOM_MENU, true);
    // The count must match the entries set below, which are numbered from 0 to 3, unlike the relay
    // ports, which start at 1.
    features.SetCustomMenuEntryCount(4);
    menu.SetEntry(0, "Feeding", CustomMenu::Snippet(CustomMenu::kFeedingModeStart));
    menu.SetEntry(1, "Water Change", CustomMenu::Snippet(CustomMenu::kWaterChangeModeStart));
    menu.SetEntry(2, "Moonlight On", CustomMenu::Snippet(CustomMenu::kLightsOn));
    menu.SetEntry(3, "Set Clock", CustomMenu::Snippet(CustomMenu::kSetDateTime));
}
