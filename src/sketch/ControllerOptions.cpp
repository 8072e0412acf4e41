/*
 * Keeps the controller choices in step with the features they need. A Yes turns the needed feature
 * on at once, while a No to PWMSlope or portal leaves that feature as it is. A feature switched
 * off elsewhere reaches these fields only through Refresh, which can clear a choice but does not
 * set one.
 */
#include "sketch/ControllerOptions.h"

#include "features/FeatureSet.h"

void ControllerOptions::ChooseWifi(FeatureSet& features, bool yes) {
    features.Set(Feature::wifi, yes);
}

void ControllerOptions::ChoosePwmSlope(FeatureSet& features, bool yes) {
    pwmSlope = yes;
    if (yes) {
        features.Set(Feature::DisplayLEDPWM, true);
    }
}

void ControllerOptions::ChoosePortal(FeatureSet& features, bool yes) {
    portal = yes;
    if (yes) {
        features.Set(Feature::wifi, true);
    }
}

void ControllerOptions::Refresh(const FeatureSet& features) {
    if (portal && !features.IsOn(Feature::wifi)) {
        portal = false;
    }
    if (!features.IsOn(Feature::DisplayLEDPWM)) {
        pwmSlope = false;
    }
}

// A stored user name is not enough: with wifi off, Refresh clears portal again.
void ControllerOptions::AfterPortalConfiguration(const FeatureSet& features, bool userNameStored) {
    portal = userNameStored;
    Refresh(features);
}

void ControllerOptions::ResetAll() {
    ResetPortal();
    ResetTemperature();
}

void ControllerOptions::ResetTemperature() {
    temperatureUnit = TemperatureUnit::Fahrenheit;
}

void ControllerOptions::ResetPortal() {
    portal = false;
}
