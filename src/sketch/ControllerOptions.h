// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "shell/StoredValue.h"
#include "shell/TemperatureUnit.h"

class FeatureSet;
class SettingsStore;

// The controller-wide choices that are neither relay settings nor features.
// Of them the temperature unit is stored; PWMSlope and the portal follow the
// features and the stored portal user name. The Controller page shows these
// fields and the wifi feature directly, so each choice below is also what the
// page displays afterwards.
struct ControllerOptions {
    // The store section of the stored choice (also the page's tab caption).
    static constexpr std::string_view kSection = "Controller";

    TemperatureUnit temperatureUnit = TemperatureUnit::Fahrenheit;
    bool pwmSlope = false;  // add the PWMSlope code for the standard lights to loop()
    bool portal = false;    // send the controller's data to the web portal

    // "Enable WIFI module?": the wifi feature follows; nothing else changes,
    // so portal stays as it is until the next Refresh.
    static void ChooseWifi(FeatureSet& features, bool yes);

    // "Add PWMSlope function to code?": Yes also turns DisplayLEDPWM on.
    void ChoosePwmSlope(FeatureSet& features, bool yes);

    // "Send controller data to Web Portal?": Yes also turns the wifi feature on.
    void ChoosePortal(FeatureSet& features, bool yes);

    // After the features may have changed: portal needs wifi and PWMSlope
    // needs DisplayLEDPWM. The temperature unit is kept.
    void Refresh(const FeatureSet& features);

    // After the portal configuration dialog, by OK or Cancel: portal is on
    // exactly when a portal user name is stored, then Refresh.
    void AfterPortalConfiguration(const FeatureSet& features, bool userNameStored);

    // "All / Defaults": portal and temperature unit; wifi and PWMSlope are kept.
    void ResetAll();
    void ResetTemperature();
    void ResetPortal();

    // The unit as stored under "TemperatureUnit" (0 Fahrenheit, 1 Celsius);
    // a settings file without it, or with another number, reads Fahrenheit.
    void LoadTemperatureUnit(SettingsStore& store);
    // False when the value could not be kept.
    [[nodiscard]] bool SaveTemperatureUnit(SettingsStore& store) const;

    // The "Controller" section as LoadTemperatureUnit reads it.
    static StoredSectionRules StoredRules();
};
