// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

// The optional library features, numbered 1 to 39 in catalogue order. Each
// enumerator is spelt as the feature's define name.
enum class Feature : int {
    DisplayImages = 1,
    SetupExtras,
    DosingPumpSetup,
    WavemakerSetup,
    OverheatSetup,
    DateTimeSetup,
    VersionMenu,
    ATOSetup,
    MetalHalideSetup,
    DirectTempSensor,
    DisplayLEDPWM,
    wifi,
    SingleATOSetup,
    StandardLightSetup,
    RemoveAllLights,
    SaveRelayState,
    RelayExp,
    DosingPumpIntervalSetup,
    WDT,
    CUSTOM_MENU,
    SIMPLE_MENU,
    PWMEXPANSION,
    CUSTOM_MAIN,
    COLORS_PDE,
    ENABLE_ATO_LOGGING,
    ENABLE_EXCEED_FLAGS,
    SALINITYEXPANSION,
    RFEXPANSION,
    ORPEXPANSION,
    IOEXPANSION,
    AI_LED,
    FONT_8x8,
    FONT_8x16,
    FONT_12x16,
    NUMBERS_8x8,
    NUMBERS_8x16,
    NUMBERS_12x16,
    NUMBERS_16x16,
    CUSTOM_VARIABLES,
};

inline constexpr int kFeatureCount = 39;

constexpr int FeatureNumber(Feature feature) {
    return static_cast<int>(feature);
}

// One row of the catalogue. The relay-derived features have no tree label,
// group or description (all empty).
struct FeatureEntry {
    int number;
    std::string_view defineName;  // also the value name in the settings
    std::string_view treeLabel;
    std::string_view treeGroup;
    bool defaultOn;
    std::string_view description;
};

// The 39 features in catalogue order (entry i has number i + 1).
const std::array<FeatureEntry, kFeatureCount>& FeatureCatalogue();

// The row of a number 1 to 39, or nullptr for any other number (0 is no feature).
const FeatureEntry* FindFeature(int number);

// The number of the feature with exactly this define name, or 0.
int FeatureNumberOf(std::string_view defineName);

// The six features that follow from the relay devices and are never shown.
inline constexpr std::array<Feature, 6> kRelayDerivedFeatures{
    Feature::DosingPumpSetup,  Feature::WavemakerSetup, Feature::ATOSetup,
    Feature::MetalHalideSetup, Feature::SingleATOSetup, Feature::StandardLightSetup,
};
