// SPDX-License-Identifier: GPL-3.0-or-later
#include "sketch/ControllerOptions.h"

#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "features/FeatureSet.h"
#include "support/CaseName.h"
#include "support/MemorySettingsStore.h"

namespace {

// Checks that choosing an option turns on the feature it needs, that a refresh drops an option
// whose feature has gone off, and that the temperature unit survives being stored. A table row
// holds a starting state, one action and the state expected afterwards. The parameterized test
// loads the start into a FeatureSet and a ControllerOptions, runs the action on both and compares
// what they then hold. The two objects are tied together just by the calls that are handed the
// FeatureSet, so an option can stay on without its feature until the next refresh. Separate tests
// cover the defaults, a longer sequence of actions and the stored unit.
struct State {
    bool wifi;
    bool ledPwm;
    bool pwmSlope;
    bool portal;
    TemperatureUnit unit;
};

// Printed with every failed comparison, so that one wrong field is seen together with the other
// four. The flags and the celsius test print as 1 or 0.
std::ostream& operator<<(std::ostream& out, const State& s) {
    return out << "wifi " << s.wifi << ", DisplayLEDPWM " << s.ledPwm << ", pwmSlope " << s.pwmSlope
               << ", portal " << s.portal << ", celsius " << (s.unit == TemperatureUnit::Celsius);
}

constexpr auto F = TemperatureUnit::Fahrenheit;
constexpr auto C = TemperatureUnit::Celsius;

// One user action on the page, from a starting state to the state it leaves.
struct OptionCase {
    const char* name;
    State before;
    // Gets both objects, though an action may leave one unused: the resets need no features, and
    // ChooseWifi is static and needs no options.
    std::function<void(ControllerOptions&, FeatureSet&)> action;
    State after;
};

class ControllerOptionsTest : public testing::TestWithParam<OptionCase> {};

TEST_P(ControllerOptionsTest, ActionLeavesOptionsAndFeatures) {
    const OptionCase& c = GetParam();
    FeatureSet features;
    // Both features are set even when they are off, so a case does not rest on what a new
    // FeatureSet holds.
    features.Set(Feature::wifi, c.before.wifi);
    features.Set(Feature::DisplayLEDPWM, c.before.ledPwm);
    ControllerOptions options;
    // The fields are written directly: going through ChoosePortal or ChoosePwmSlope would turn the
    // feature on and make a start such as portal without wifi impossible.
    options.pwmSlope = c.before.pwmSlope;
    options.portal = c.before.portal;
    options.temperatureUnit = c.before.unit;

    c.action(options, features);

    // Read back in one go before the comparisons. These are EXPECTs, so a wrong field does not
    // hide the ones after it.
    const State now{features.IsOn(Feature::wifi), features.IsOn(Feature::DisplayLEDPWM),
                    options.pwmSlope, options.portal, options.temperatureUnit};
    EXPECT_EQ(now.wifi, c.after.wifi) << now;
    EXPECT_EQ(now.ledPwm, c.after.ledPwm) << now;
    EXPECT_EQ(now.pwmSlope, c.after.pwmSlope) << now;
    EXPECT_EQ(now.portal, c.after.portal) << now;
    EXPECT_EQ(now.unit, c.after.unit) << now;
}

// Shared by the three refresh rows, which differ in the features they start with.
const auto Refresh = [](ControllerOptions& o, FeatureSet& f) { o.Refresh(f); };

// A state lists wifi, DisplayLEDPWM, pwmSlope, portal and unit. In the first row ChoosePortal with
// true turns the first and fourth from false to true. The dependency runs one way: choosing No
// leaves the feature on. AfterPortalConfiguration differs from ChoosePortal in that it does not
// turn wifi on, so without wifi the portal stays off even with a user name. The reset rows start
// with everything on and Celsius, so that whatever a reset leaves alone shows.
INSTANTIATE_TEST_SUITE_P(
    Page, ControllerOptionsTest,
    testing::Values(
        OptionCase{"PortalYesTurnsWifiOn",
                   {false, true, false, false, F},
                   [](ControllerOptions& o, FeatureSet& f) { o.ChoosePortal(f, true); },
                   {true, true, false, true, F}},
        OptionCase{"PortalNoLeavesWifi",
                   {true, true, false, true, F},
                   [](ControllerOptions& o, FeatureSet& f) { o.ChoosePortal(f, false); },
                   {true, true, false, false, F}},
        OptionCase{
            "WifiNoKeepsPortalUntilRefresh",
            {true, true, false, true, F},
            [](ControllerOptions&, FeatureSet& f) { ControllerOptions::ChooseWifi(f, false); },
            {false, true, false, true, F}},
        OptionCase{
            "WifiYesChangesNothingElse",
            {false, false, false, false, C},
            [](ControllerOptions&, FeatureSet& f) { ControllerOptions::ChooseWifi(f, true); },
            {true, false, false, false, C}},
        OptionCase{"PwmSlopeYesTurnsDisplayLedPwmOn",
                   {true, false, false, false, F},
                   [](ControllerOptions& o, FeatureSet& f) { o.ChoosePwmSlope(f, true); },
                   {true, true, true, false, F}},
        OptionCase{"PwmSlopeNoLeavesDisplayLedPwm",
                   {true, true, true, false, F},
                   [](ControllerOptions& o, FeatureSet& f) { o.ChoosePwmSlope(f, false); },
                   {true, true, false, false, F}},
        OptionCase{"RefreshWithoutWifiClearsPortal",
                   {false, true, true, true, C},
                   Refresh,
                   {false, true, true, false, C}},
        OptionCase{"RefreshWithoutDisplayLedPwmClearsPwmSlope",
                   {true, false, true, true, C},
                   Refresh,
                   {true, false, false, true, C}},
        OptionCase{"RefreshWithBothFeaturesKeepsAll",
                   {true, true, true, true, C},
                   Refresh,
                   {true, true, true, true, C}},
        OptionCase{"ResetAllLeavesWifiAndPwmSlope",
                   {true, true, true, true, C},
                   [](ControllerOptions& o, FeatureSet&) { o.ResetAll(); },
                   {true, true, true, false, F}},
        OptionCase{"ResetTemperature",
                   {true, true, true, true, C},
                   [](ControllerOptions& o, FeatureSet&) { o.ResetTemperature(); },
                   {true, true, true, true, F}},
        OptionCase{"ResetPortal",
                   {true, true, true, true, C},
                   [](ControllerOptions& o, FeatureSet&) { o.ResetPortal(); },
                   {true, true, true, false, C}},
        OptionCase{"PortalDialogWithUserNameTurnsPortalOn",
                   {true, true, false, false, F},
                   [](ControllerOptions& o, FeatureSet& f) { o.AfterPortalConfiguration(f, true); },
                   {true, true, false, true, F}},
        OptionCase{
            "PortalDialogWithoutUserNameTurnsPortalOff",
            {true, true, false, true, F},
            [](ControllerOptions& o, FeatureSet& f) { o.AfterPortalConfiguration(f, false); },
            {true, true, false, false, F}},
        OptionCase{"PortalDialogWithoutWifiLeavesPortalOff",
                   {false, true, false, false, F},
                   [](ControllerOptions& o, FeatureSet& f) { o.AfterPortalConfiguration(f, true); },
                   {false, true, false, false, F}}),
    CaseName());

// Unit and portal are also what ResetAll goes back to in the table above; it leaves pwmSlope as it
// was.
TEST(ControllerOptions, StartsFahrenheitWithoutPwmSlopeOrPortal) {
    const ControllerOptions options;
    EXPECT_EQ(options.temperatureUnit, TemperatureUnit::Fahrenheit);
    EXPECT_FALSE(options.pwmSlope);
    EXPECT_FALSE(options.portal);
}

// Turning wifi off on the Features page and coming back: portal is cleared
// at the refresh, and choosing Yes again brings wifi back.
TEST(ControllerOptions, WifiOffElsewhereThenPortalAgain) {
    FeatureSet features;
    ControllerOptions options;
    options.ChoosePortal(features, true);
    features.Set(Feature::wifi, false);
    // FeatureSet knows nothing of the options, so the portal outlasts its feature until Refresh
    // compares them.
    EXPECT_TRUE(options.portal);
    options.Refresh(features);
    EXPECT_FALSE(options.portal);
    options.ChoosePortal(features, true);
    EXPECT_TRUE(features.IsOn(Feature::wifi));
    // A second refresh keeps the portal this time, because choosing it has put wifi back.
    options.Refresh(features);
    EXPECT_TRUE(options.portal);
}

// The stored unit, and what a settings file from before it or with a number
// of its own reads as.
TEST(ControllerOptions, TemperatureUnitIsStoredAndReadBack) {
    for (const TemperatureUnit unit : {TemperatureUnit::Celsius, TemperatureUnit::Fahrenheit}) {
        MemorySettingsStore store;
        ControllerOptions saved;
        saved.temperatureUnit = unit;
        ASSERT_TRUE(saved.SaveTemperatureUnit(store));
        ControllerOptions loaded;
        // Starts as the opposite unit, so a load that changed nothing would fail.
        loaded.temperatureUnit = TemperatureUnit::Celsius == unit ? TemperatureUnit::Fahrenheit
                                                                  : TemperatureUnit::Celsius;
        loaded.LoadTemperatureUnit(store);
        EXPECT_EQ(loaded.temperatureUnit, unit);
    }
    struct Stored {
        // No value means that the key is left out of the store.
        std::optional<int> code;
        TemperatureUnit reads;
    };
    for (const Stored& c :
         {Stored{std::nullopt, TemperatureUnit::Fahrenheit}, Stored{1, TemperatureUnit::Celsius},
          Stored{2, TemperatureUnit::Fahrenheit}, Stored{-1, TemperatureUnit::Fahrenheit}}) {
        MemorySettingsStore store;
        if (c.code) {
            store.WriteInt("Controller", "TemperatureUnit", *c.code);
        }
        ControllerOptions options;
        // Starts as Celsius, so the three rows that expect Fahrenheit pass just when the load sets
        // the unit instead of leaving it.
        options.temperatureUnit = TemperatureUnit::Celsius;
        options.LoadTemperatureUnit(store);
        // In a failure message -99 marks the row without a stored code; no row stores that number.
        EXPECT_EQ(options.temperatureUnit, c.reads) << c.code.value_or(-99);
    }
}

}  // namespace
