#pragma once

#include "shell/TemperatureUnit.h"

class FeatureSet;

// The controller-wide choices that are neither relay settings nor features.
// Not stored: every run starts with the defaults. The Controller page shows
// these fields and the wifi feature directly, so each choice below is also
// what the page displays afterwards.
struct ControllerOptions {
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
};
