// SPDX-License-Identifier: GPL-3.0-or-later
#include "sketch/GenerationRules.h"

#include <string>

#include <gtest/gtest.h>

#include "features/FeatureSet.h"
#include "features/FeatureTree.h"
#include "features/MenuRules.h"
#include "sketch/RelayConfig.h"
#include "support/FeatureNames.h"

namespace {

// Checks how ApplyGenerationRules changes a feature set according to the devices on the relay
// ports and the menu chosen. The set is the shared state: a test switches features on, the rules
// edit them in place, and the result is compared by feature name. Features derived from devices
// are worked out afresh from the ports, and a ticked menu then leaves few features on, with the
// custom menu winning over the simple one. The last test holds these rules against
// MenuRulesForcedOff, which gives the reasons shown on the Features page, so the two must be
// changed together. AllPorts supplies a relay setup with one device throughout.
RelayConfig AllPorts(RelayDevice device) {
    RelayConfig relays;
    for (int port = 1; port <= RelayConfig::kPortCount; ++port) {
        relays.SetDevice(port, device);
    }
    return relays;
}

// A single ATO, low or high, turns on two features, while the dual one turns on ATOSetup alone.
// Either wavemaker or either dosing pump is enough for its shared feature. Code 12 belongs to no
// known device and must derive nothing.
TEST(GenerationRules, DeriveFeaturesFromEachDevice) {
    struct Case {
        RelayDevice device;
        std::string derived;
    };
    const Case cases[] = {
        {RelayDevice::AlwaysOn, ""},
        {RelayDevice::MetalHalides, "MetalHalideSetup"},
        {RelayDevice::StandardLights, "StandardLightSetup"},
        {RelayDevice::Heater, ""},
        {RelayDevice::FanChiller, ""},
        {RelayDevice::Wavemaker1, "WavemakerSetup"},
        {RelayDevice::Wavemaker2, "WavemakerSetup"},
        {RelayDevice::DosingPump1, "DosingPumpSetup"},
        {RelayDevice::DosingPump2, "DosingPumpSetup"},
        {RelayDevice::DualATO, "ATOSetup"},
        {RelayDevice::SingleATOLow, "ATOSetup SingleATOSetup"},
        {RelayDevice::SingleATOHigh, "ATOSetup SingleATOSetup"},
        {RelayDevice::DelayOn, ""},
        {RelayDevice::NotUsed, ""},
        {static_cast<RelayDevice>(12), ""},
    };
    for (const Case& c : cases) {
        FeatureSet features;
        features.ClearForImport();
        // Without this step the set would be empty beforehand, and rules that only switch features
        // on would pass as well.
        for (const Feature derived : kRelayDerivedFeatures) {
            features.Set(derived, true);  // the rules start from none
        }
        // Heater derives nothing itself, so whatever is on afterwards comes from port 8. Using the
        // last port also shows that the scan of the ports reaches the end.
        RelayConfig relays = AllPorts(RelayDevice::Heater);
        relays.SetDevice(8, c.device);
        ApplyGenerationRules(features, relays);
        EXPECT_EQ(OnNames(features), c.derived) << ToCode(c.device);
    }
}

TEST(GenerationRules, OfTheMenus) {
    struct Case {
        bool customMenu;
        bool simpleMenu;
        std::string on;
    };
    // Without a menu the ten names are the five features set by hand plus five from the ports:
    // dosing pump, wavemaker, ATO, metal halide and single ATO. With a menu only DateTimeSetup and
    // VersionMenu survive beside the menu itself. When both menus are ticked, SIMPLE_MENU goes as
    // well.
    const Case cases[] = {
        {false, false,
         "SetupExtras DosingPumpSetup WavemakerSetup OverheatSetup DateTimeSetup VersionMenu "
         "ATOSetup MetalHalideSetup SingleATOSetup DosingPumpIntervalSetup"},
        {false, true, "DateTimeSetup VersionMenu SIMPLE_MENU"},
        {true, false, "DateTimeSetup VersionMenu CUSTOM_MENU"},
        {true, true, "DateTimeSetup VersionMenu CUSTOM_MENU"},
    };
    RelayConfig relays;  // the default ports, with port 2 a dosing pump and port 1 a single ATO
    relays.SetDevice(1, RelayDevice::SingleATOLow);
    // This replaces the standard lights that port 2 has by default, which is why
    // StandardLightSetup is missing from the first expected list.
    relays.SetDevice(2, RelayDevice::DosingPump1);
    for (const Case& c : cases) {
        FeatureSet features;
        features.ClearForImport();
        for (const Feature f :
             {Feature::SetupExtras, Feature::OverheatSetup, Feature::DosingPumpIntervalSetup,
              Feature::DateTimeSetup, Feature::VersionMenu}) {
            features.Set(f, true);
        }
        features.Set(Feature::CUSTOM_MENU, c.customMenu);
        features.Set(Feature::SIMPLE_MENU, c.simpleMenu);
        ApplyGenerationRules(features, relays);
        EXPECT_EQ(OnNames(features), c.on) << c.customMenu << c.simpleMenu;
    }
}

// What the Features page greys out is what a Generate takes away: from every
// feature on, the page's features the rules turn off are exactly those listed,
// each with the reason of the menu in force.
TEST(GenerationRules, TheFeaturesPageShowsWhatTheMenusTakeAway) {
    struct Case {
        bool customMenu;
        bool simpleMenu;
        std::string_view rule;
    };
    const Case cases[] = {
        {false, false, ""},
        {false, true, "Simple Menu is ticked: "},
        {true, false, "Custom Menu is ticked: "},
        {true, true, "Custom Menu is ticked: "},
    };
    for (const Case& c : cases) {
        FeatureSet features;
        // Feature numbers start at 1. Having every feature on first means that whatever the rules
        // take away shows as a difference.
        for (int number = 1; number <= kFeatureCount; ++number) {
            features.SetFlag(number, 1);
        }
        features.Set(Feature::CUSTOM_MENU, c.customMenu);
        // Under the custom menu the simple menu goes whether ticked or not;
        // ticked here, so that its going shows.
        features.Set(Feature::SIMPLE_MENU, c.simpleMenu || c.customMenu);
        // The copy is made after the menu ticks are set, so clearing a tick for the case is not
        // counted as something the rules took away.
        const FeatureSet before = features;
        ApplyGenerationRules(features, RelayConfig());
        std::string takenAway;
        // Only features that have an item in the tree are compared, so a change to a feature
        // outside the page does not count. Items without a positive number carry no feature to
        // look up.
        for (const FeatureTreeItem& item : FeatureTree()) {
            if (item.number > 0 && before.IsOn(item.number) != features.IsOn(item.number)) {
                takenAway += std::string(FeatureSet::DefineName(item.number)) + " ";
            }
        }
        std::string listed;
        for (const ForcedOffFeature& forced : MenuRulesForcedOff(c.customMenu, c.simpleMenu)) {
            listed += std::string(FeatureSet::DefineName(FeatureNumber(forced.feature))) + " ";
            EXPECT_TRUE(forced.reason.starts_with(c.rule)) << forced.reason;
        }
        // MenuRulesForcedOff may list its features in another order than the page. Walking the
        // tree again puts both lists in the same order, so a plain string comparison is enough.
        std::string listedInTreeOrder;
        for (const FeatureTreeItem& item : FeatureTree()) {
            const std::string name = std::string(FeatureSet::DefineName(item.number)) + " ";
            if (item.number > 0 && listed.find(name) != std::string::npos) {
                listedInTreeOrder += name;
            }
        }
        EXPECT_EQ(listedInTreeOrder, takenAway) << c.customMenu << c.simpleMenu;
    }
}

}  // namespace
