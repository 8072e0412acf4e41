// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "shell/StoredValue.h"
#include "shell/TemperatureUnit.h"
#include "stdlib/StdTemperatureList.h"

class Prompter;
class SettingsStore;

// The store section of the Standard Libraries page (also its tab caption).
inline constexpr std::string_view kStdSection = "Standard Libraries";

// The eight relay ports of the fixed layout, in the order of their "Disable"
// boxes on the page.
enum class StdPort { ATO, StdLights, MHLights, WM2, WM1, Chiller, Heater, Sump };
inline constexpr std::size_t kStdPortCount = 8;
using StdPorts = std::array<bool, kStdPortCount>;

// The numbers typed on the page, in the order the page reads them.
enum class StdNumber { MHDelay, WM1Interval, WM2Interval, Feeding, Screen, ATOTimeout };
inline constexpr std::size_t kStdNumberCount = 6;

// The numbers of a fresh page, by StdNumber; the sketch sets a timer only
// when its number differs from these.
inline constexpr std::array<int, kStdNumberCount> kStdDefaultNumbers{5, 200, 354, 900, 600, 60};

constexpr int StdDefaultNumber(StdNumber which) {
    return kStdDefaultNumbers[static_cast<std::size_t>(which)];
}

// The four light times, in the order they are loaded and saved.
enum class StdLightTime { MHOn, MHOff, StdOn, StdOff };
inline constexpr std::size_t kStdLightTimeCount = 4;

struct LightTime {
    int hour = 0;
    int minute = 0;
};

// The light times the page starts with: halides and standard lights 8:00 to 15:00.
inline constexpr std::array<LightTime, kStdLightTimeCount> kStdDefaultLightTimes{
    {{8, 0}, {15, 0}, {8, 0}, {15, 0}}};

// The range a page number must lie in.
struct StdNumberRange {
    int low = 0;
    int high = 0;
};
StdNumberRange RangeOf(StdNumber number);

// The settings of the Standard Libraries page, as saved in kStdSection.
struct StdConfig {
    TemperatureUnit unit = TemperatureUnit::Fahrenheit;
    bool webBanner = false;
    StdPorts disabled{};  // by StdPort; a port is used when it is not disabled
    std::array<int, kStdNumberCount> numbers = kStdDefaultNumbers;
    std::array<LightTime, kStdLightTimeCount> times = kStdDefaultLightTimes;
    // Positions in the lists of the unit, kNoSelection for none; by StdTemperature.
    std::array<int, kStdTemperatureCount> temperatures = DefaultTemperatures(unit);

    int number(StdNumber which) const { return numbers[static_cast<std::size_t>(which)]; }
    int& number(StdNumber which) { return numbers[static_cast<std::size_t>(which)]; }
    bool used(StdPort port) const { return !disabled[static_cast<std::size_t>(port)]; }
    const LightTime& time(StdLightTime which) const {
        return times[static_cast<std::size_t>(which)];
    }
    int temperature(StdTemperature which) const {
        return temperatures[static_cast<std::size_t>(which)];
    }

    // The default list positions of a unit.
    static std::array<int, kStdTemperatureCount> DefaultTemperatures(TemperatureUnit unit);

    // Reads the saved values over the current ones; a missing value takes its
    // default. A saved light time that is no valid time stops the loading
    // there with a message: what was read before it stays. False then.
    bool LoadSaved(SettingsStore& store, Prompter& prompter);

    // The "Standard Libraries" section as LoadSaved reads it: the switches
    // 0 or 1, the numbers within the page's ranges, the times as times, the
    // temperatures as positions in the lists (or none).
    static StoredSectionRules StoredRules();

    // Writes every value to kStdSection; false when they could not be kept.
    [[nodiscard]] bool Save(SettingsStore& store) const;

    // Moves the five temperatures to the lists of the other unit; a
    // temperature that has no entry there is left without a selection.
    // Choosing the unit in force changes nothing.
    void ChangeUnit(TemperatureUnit newUnit);
};
