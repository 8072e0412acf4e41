// SPDX-License-Identifier: GPL-3.0-or-later
#include "stdlib/StdEnabling.h"

#include <gtest/gtest.h>

namespace {

// Checks which controls of the page are enabled, and how the wavemaker boxes change the settings
// behind them. The rules are worked out from the disabled ports and the two wavemaker intervals,
// where an interval of 0 means "Always On". Clicks change the settings first and the controls
// follow from them, while a separate memory holds the interval that "Always On" replaced.
StdPorts Disabled(std::initializer_list<StdPort> ports) {
    StdPorts disabled{};
    for (const StdPort port : ports) {
        disabled[static_cast<std::size_t>(port)] = true;
    }
    return disabled;
}

// The flags come in the order interval box, "Always On" box, and whether the latter is checked.
void ExpectControls(const WavemakerControls& controls, bool interval, bool alwaysOn, bool checked) {
    EXPECT_EQ(controls.intervalEnabled, interval);
    EXPECT_EQ(controls.alwaysOnEnabled, alwaysOn);
    EXPECT_EQ(controls.alwaysOnChecked, checked);
}

TEST(StdEnabling, EachDisableBoxDisablesItsOwnControls) {
    // The last two arguments are the WM1 and WM2 intervals.
    const StdEnabling all = EnablingRules(StdPorts{}, 200, 354);
    EXPECT_TRUE(all.atoTimeout && all.standardLights && all.metalHalides && all.chiller &&
                all.heater);
    ExpectControls(all.wm1, true, true, false);

    const StdEnabling some = EnablingRules(
        Disabled({StdPort::ATO, StdPort::MHLights, StdPort::Heater, StdPort::Sump}), 200, 354);
    EXPECT_FALSE(some.atoTimeout);
    EXPECT_TRUE(some.standardLights);
    EXPECT_FALSE(some.metalHalides);
    EXPECT_TRUE(some.chiller);
    EXPECT_FALSE(some.heater);

    const StdEnabling others =
        EnablingRules(Disabled({StdPort::StdLights, StdPort::Chiller, StdPort::WM2}), 0, 0);
    EXPECT_TRUE(others.atoTimeout);
    EXPECT_FALSE(others.standardLights);
    EXPECT_FALSE(others.chiller);
    // WM1 is in use with interval 0, so only its interval box is off. WM2 is disabled too, which
    // turns off both of its controls but leaves the check mark, because that depends on the
    // interval alone.
    ExpectControls(others.wm1, false, true, true);
    ExpectControls(others.wm2, false, false, true);
}

TEST(StdEnabling, AlwaysOnKeepsTheIntervalUntilCleared) {
    StdConfig config;
    AlwaysOnMemory memory;
    config.number(StdNumber::WM1Interval) = 250;
    // The click moves 250 into the memory and puts 0 in its place; clearing the box moves it back.
    AlwaysOnClicked(StdWavemaker::WM1, true, config, memory);
    EXPECT_EQ(config.number(StdNumber::WM1Interval), 0);
    ExpectControls(EnablingRules(config).wm1, false, true, true);
    AlwaysOnClicked(StdWavemaker::WM1, false, config, memory);
    EXPECT_EQ(config.number(StdNumber::WM1Interval), 250);
    ExpectControls(EnablingRules(config).wm1, true, true, false);

    // A wavemaker saved "Always On" has no interval in mind: its default comes back.
    config.number(StdNumber::WM1Interval) = 0;
    config.number(StdNumber::WM2Interval) = 0;
    AlwaysOnMemory fresh;
    AlwaysOnClicked(StdWavemaker::WM1, false, config, fresh);
    AlwaysOnClicked(StdWavemaker::WM2, false, config, fresh);
    EXPECT_EQ(config.number(StdNumber::WM1Interval), 200);
    EXPECT_EQ(config.number(StdNumber::WM2Interval), 354);
}

TEST(StdEnabling, DisablingAWavemakerTakesEffectAtOnce) {
    StdConfig config;
    AlwaysOnMemory memory;
    // Sets the interval to 0, so WM1 must still show "Always On" as checked once it is disabled.
    AlwaysOnClicked(StdWavemaker::WM1, true, config, memory);
    ExpectControls(WavemakerDisableClicked(StdWavemaker::WM1, true, config), false, false, true);
    EXPECT_FALSE(config.used(StdPort::WM1));
    ExpectControls(WavemakerDisableClicked(StdWavemaker::WM2, true, config), false, false, false);
    // Disabling left the interval of WM2 alone, so enabling it again restores both controls
    // without any memory.
    ExpectControls(WavemakerDisableClicked(StdWavemaker::WM2, false, config), true, true, false);
    EXPECT_TRUE(config.used(StdPort::WM2));
}

}  // namespace
