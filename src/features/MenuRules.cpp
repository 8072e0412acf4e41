// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/MenuRules.h"

#include "features/FeatureSet.h"

namespace {

// The setup screens neither menu has an entry for.
constexpr Feature kSetupScreens[] = {Feature::SetupExtras, Feature::OverheatSetup,
                                     Feature::DosingPumpIntervalSetup};

// The reasons are views of string literals, so a ForcedOffFeature can be copied and kept after the
// vector that held it is gone.
constexpr std::string_view kNotInSimpleMenu =
    "Simple Menu is ticked: the simple menu has no entry for this setup screen, so Generate "
    "leaves it out. Untick Simple Menu to choose it.";
constexpr std::string_view kNotInCustomMenu =
    "Custom Menu is ticked: the custom menu has no entry for this setup screen, so Generate "
    "leaves it out. Untick Custom Menu to choose it.";
constexpr std::string_view kReplacedByCustomMenu =
    "Custom Menu is ticked: the custom menu replaces the simple menu, so Generate leaves Simple "
    "Menu out. Untick Custom Menu to choose it.";

}  // namespace

// When both menus are ticked the custom menu wins: the result is SIMPLE_MENU plus the three setup
// screens, four entries, each with a Custom Menu reason. The simple menu alone gives the three
// screens, and no menu gives an empty list.
std::vector<ForcedOffFeature> MenuRulesForcedOff(bool customMenu, bool simpleMenu) {
    std::vector<ForcedOffFeature> forced;
    if (customMenu) {
        forced.push_back({Feature::SIMPLE_MENU, kReplacedByCustomMenu});
    }
    if (customMenu || simpleMenu) {
        for (const Feature feature : kSetupScreens) {
            forced.push_back({feature, customMenu ? kNotInCustomMenu : kNotInSimpleMenu});
        }
    }
    return forced;
}

void ApplyMenuRules(FeatureSet& features) {
    // Both flags are read before the loop, which may switch SIMPLE_MENU off, so the list and the
    // check after it work from the same ticks.
    const bool customMenu = features.IsOn(Feature::CUSTOM_MENU);
    const bool simpleMenu = features.IsOn(Feature::SIMPLE_MENU);
    for (const ForcedOffFeature& forced : MenuRulesForcedOff(customMenu, simpleMenu)) {
        features.Set(forced.feature, false);
    }
    // The relay-derived features are absent from the list above, so they need this separate step.
    if (customMenu || simpleMenu) {
        features.ClearRelayDerived();
    }
}
