// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>
#include <vector>

#include "features/FeatureCatalogue.h"

class FeatureSet;

// A feature that a menu rule leaves out of every Generate while the rule is in
// force, and why, as the Features page tells it.
struct ForcedOffFeature {
    Feature feature;
    std::string_view reason;
};

// What the menu rules leave out with the menus ticked as given: a custom menu
// replaces the simple menu, and either menu has no entry for the Overheat,
// Dosing Repeat and Setup Extras screens. The relay-derived features, which
// the page does not show, are not listed.
std::vector<ForcedOffFeature> MenuRulesForcedOff(bool customMenu, bool simpleMenu);

// The menu rules on the set, as a Generate runs them once the relay-derived
// features follow the ports: the features listed above go, and with either
// menu the relay-derived features too.
void ApplyMenuRules(FeatureSet& features);
