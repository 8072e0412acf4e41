// SPDX-License-Identifier: GPL-3.0-or-later
#include "sketch/ControllerOptions.h"

#include "features/FeatureSet.h"
#include "shell/SettingsStore.h"

namespace {

// Keeps the controller-wide choices in step with the feature flags and moves the temperature unit
// to and from the settings store. Answering Yes pushes the needed feature on, while Refresh works
// the other way and drops a choice whose feature is off. Of the three fields, the unit alone
// passes through the store.
constexpr std::string_view kTemperatureUnitName = "TemperatureUnit";
constexpr int kCelsiusCode = 1;

}  // namespace

void ControllerOptions::ChooseWifi(FeatureSet& features, bool yes) {
    features.Set(Feature::wifi, yes);
}

void ControllerOptions::ChoosePwmSlope(FeatureSet& features, bool yes) {
    pwmSlope = yes;
    // No leaves DisplayLEDPWM as it is, so taking the choice back does not undo what Yes turned
    // on.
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

void ControllerOptions::AfterPortalConfiguration(const FeatureSet& features, bool userNameStored) {
    portal = userNameStored;
    // A stored user name is not enough by itself: with wifi off, Refresh clears the portal again.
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

void ControllerOptions::LoadTemperatureUnit(SettingsStore& store) {
    temperatureUnit = store.ReadInt(kSection, kTemperatureUnitName, 0) == kCelsiusCode
                          ? TemperatureUnit::Celsius
                          : TemperatureUnit::Fahrenheit;
}

bool ControllerOptions::SaveTemperatureUnit(SettingsStore& store) const {
    SettingsBatch batch(store);
    // Fahrenheit is written as 0 rather than left out, so that it replaces an earlier 1.
    batch.WriteInt(kSection, kTemperatureUnitName,
                   temperatureUnit == TemperatureUnit::Celsius ? kCelsiusCode : 0);
    return batch.End();
}

StoredSectionRules ControllerOptions::StoredRules() {
    return {std::string(kSection),
            {{std::string(kTemperatureUnitName), StoredKind::Integer, 0, kCelsiusCode}}};
}
