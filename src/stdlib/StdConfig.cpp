// SPDX-License-Identifier: GPL-3.0-or-later
#include "stdlib/StdConfig.h"

#include <algorithm>
#include <string>

#include "shell/Prompter.h"
#include "shell/SettingsStore.h"

namespace {

// Loads, saves and converts the settings held in StdConfig and states which stored values are
// allowed. The tables tie each setting to its stored name and drive LoadSaved, Save and
// StoredRules alike. Temperatures are kept as positions in lists that differ by unit, not as
// degrees, so a position means something only together with the unit. For that reason the unit is
// loaded before the positions, and ChangeUnit converts them whenever it changes.
struct PortName {
    StdPort port;
    const char* name;
};

// In the order the values are loaded and saved.
constexpr PortName kDisableNames[] = {
    {StdPort::ATO, "DisableATO"},           {StdPort::StdLights, "DisableStdLights"},
    {StdPort::MHLights, "DisableMHLights"}, {StdPort::WM1, "DisableWM1"},
    {StdPort::WM2, "DisableWM2"},           {StdPort::Chiller, "DisableChiller"},
    {StdPort::Heater, "DisableHeater"},     {StdPort::Sump, "DisableSump"},
};

struct NumberName {
    StdNumber number;
    const char* name;
};

constexpr NumberName kLoadedNumbers[] = {
    {StdNumber::MHDelay, "MHDelay"},
    {StdNumber::Feeding, "Feeding"},
    {StdNumber::Screen, "LCD"},
    {StdNumber::ATOTimeout, "ATOTimeout"},
    {StdNumber::WM1Interval, "WM1Interval"},
    {StdNumber::WM2Interval, "WM2Interval"},
};

// The same six numbers as in kLoadedNumbers, in the order they are written. A number added to one
// table belongs in the other too, or it would be loaded but not saved, or the reverse.
constexpr NumberName kSavedNumbers[] = {
    {StdNumber::MHDelay, "MHDelay"},
    {StdNumber::WM1Interval, "WM1Interval"},
    {StdNumber::WM2Interval, "WM2Interval"},
    {StdNumber::Feeding, "Feeding"},
    {StdNumber::Screen, "LCD"},
    {StdNumber::ATOTimeout, "ATOTimeout"},
};

struct TimeName {
    const char* hour;
    const char* minute;
    const char* label;
};

// By StdLightTime.
constexpr TimeName kTimeNames[kStdLightTimeCount] = {
    {"MHOnHour", "MHOnMinute", "Metal Halides On"},
    {"MHOffHour", "MHOffMinute", "Metal Halides Off"},
    {"STDOnHour", "STDOnMinute", "Standard Lights On"},
    {"STDOffHour", "STDOffMinute", "Standard Lights Off"},
};

// By StdTemperature.
constexpr const char* kTemperatureNames[kStdTemperatureCount] = {
    "HeaterOnTemp", "HeaterOffTemp", "ChillerOnTemp", "ChillerOffTemp", "OverheatTemp"};

// Looked up by the value of StdNumber, so the rows must stay in that enum's order.
constexpr StdNumberRange kRanges[kStdNumberCount] = {{0, 255},  {0, 21600}, {0, 21600},
                                                     {0, 3600}, {0, 3600},  {0, 255}};

std::size_t Index(StdPort port) {
    return static_cast<std::size_t>(port);
}
std::size_t Index(StdNumber number) {
    return static_cast<std::size_t>(number);
}

// The index must be below kStdTemperatureCount; the cast itself checks nothing.
StdTemperature TemperatureAt(std::size_t index) {
    return static_cast<StdTemperature>(index);
}

// A 0/1 value; anything but 1 reads as the default 0.
bool ReadSwitch(SettingsStore& store, const char* name) {
    return store.ReadInt(kStdSection, name, 0) == 1;
}

bool IsTime(int hour, int minute) {
    return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59;
}

std::string BadTimeText(const TimeName& names, int hour, int minute) {
    return std::string("The saved ") + names.label + " time is not a valid time (hour " +
           std::to_string(hour) + ", minute " + std::to_string(minute) +
           ").\n\nThe saved values after it were not loaded.";
}

}  // namespace

StdNumberRange RangeOf(StdNumber number) {
    return kRanges[Index(number)];
}

// These are list positions in the order of kTemperatureNames, so the overheat default is position
// 700 in the Fahrenheit list and 389 in the Celsius one.
std::array<int, kStdTemperatureCount> StdConfig::DefaultTemperatures(TemperatureUnit unit) {
    if (unit == TemperatureUnit::Celsius) {
        return {44, 51, 61, 47, 389};
    }
    return {80, 91, 110, 85, 700};
}

// Fills this object step by step and returns false at the first invalid time. What was read before
// that time stays loaded, while that time, the later ones and the saved temperatures are not taken
// over.
bool StdConfig::LoadSaved(SettingsStore& store, Prompter& prompter) {
    // The unit the current positions belong to, kept for the early exit below.
    const TemperatureUnit listed = unit;
    unit = ReadSwitch(store, "Temp") ? TemperatureUnit::Celsius : TemperatureUnit::Fahrenheit;
    webBanner = ReadSwitch(store, "WebBanner");
    for (const PortName& entry : kDisableNames) {
        // Any value but 0 disables the port, unlike ReadSwitch: a stored 2 counts as set here but
        // as off for WebBanner.
        disabled[Index(entry.port)] = store.ReadInt(kStdSection, entry.name, 0) != 0;
    }
    // Fallbacks come from a fresh object, so a value missing from the store returns to its default
    // instead of keeping what this object held.
    const StdConfig defaults;
    for (const NumberName& entry : kLoadedNumbers) {
        number(entry.number) =
            store.ReadInt(kStdSection, entry.name, defaults.number(entry.number));
    }
    for (std::size_t i = 0; i < kStdLightTimeCount; ++i) {
        const int hour = store.ReadInt(kStdSection, kTimeNames[i].hour, defaults.times[i].hour);
        const int minute =
            store.ReadInt(kStdSection, kTimeNames[i].minute, defaults.times[i].minute);
        // Hour and minute are tested as a pair before either is kept. If the second time reads
        // 24:00, the first is already replaced and the other three keep their old values.
        if (!IsTime(hour, minute)) {
            // The temperatures still belong to the lists shown before; keep
            // them in step with the unit just loaded.
            const TemperatureUnit loaded = unit;
            // ChangeUnit converts from the current unit and returns at once if that equals the new
            // one. Going from Fahrenheit to a loaded Celsius, the unit is therefore put back to
            // Fahrenheit so that the positions really are converted.
            unit = listed;
            ChangeUnit(loaded);
            prompter.Inform(BadTimeText(kTimeNames[i], hour, minute));
            return false;
        }
        times[i] = {hour, minute};
    }
    // Chosen by the unit just loaded, because a default position from the other unit's list would
    // mean a different temperature.
    const std::array<int, kStdTemperatureCount> fallback = DefaultTemperatures(unit);
    for (std::size_t i = 0; i < kStdTemperatureCount; ++i) {
        const int position = store.ReadInt(kStdSection, kTemperatureNames[i], fallback[i]);
        const bool listedPosition =
            StdTemperatureListFor(TemperatureAt(i), unit).Contains(position);
        // The default serves only when the value is missing; a stored position outside the list
        // leaves the temperature unselected.
        temperatures[i] = listedPosition ? position : kNoSelection;
    }
    return true;
}

StoredSectionRules StdConfig::StoredRules() {
    StoredSectionRules rules{
        std::string(kStdSection),
        {{"Temp", StoredKind::Integer, 0, 1}, {"WebBanner", StoredKind::Integer, 0, 1}}};
    for (const PortName& entry : kDisableNames) {
        rules.values.push_back({entry.name, StoredKind::Integer, 0, 1});
    }
    for (const NumberName& entry : kLoadedNumbers) {
        const StdNumberRange range = RangeOf(entry.number);
        rules.values.push_back({entry.name, StoredKind::Integer, range.low, range.high});
    }
    for (const TimeName& names : kTimeNames) {
        rules.values.push_back({names.hour, StoredKind::Integer, 0, 23});
        rules.values.push_back({names.minute, StoredKind::Integer, 0, 59});
    }
    // A rule cannot depend on the stored unit, so the upper bound is the last position of the
    // longer list: with lists of 100 and 60 entries it would be 99. The lower bound admits
    // kNoSelection, which Save writes for an unselected temperature.
    for (std::size_t i = 0; i < kStdTemperatureCount; ++i) {
        int last = kNoSelection;
        for (const TemperatureUnit unit : {TemperatureUnit::Fahrenheit, TemperatureUnit::Celsius}) {
            last = std::max(last, StdTemperatureListFor(TemperatureAt(i), unit).count - 1);
        }
        rules.values.push_back({kTemperatureNames[i], StoredKind::Integer, kNoSelection, last});
    }
    return rules;
}

// Writes everything through one batch and returns the result of ending it. Unit and positions are
// written together, since LoadSaved reads the positions by the stored unit.
bool StdConfig::Save(SettingsStore& store) const {
    SettingsBatch batch(store);
    batch.WriteInt(kStdSection, "Temp", unit == TemperatureUnit::Celsius ? 1 : 0);
    batch.WriteInt(kStdSection, "WebBanner", webBanner ? 1 : 0);
    for (const PortName& entry : kDisableNames) {
        batch.WriteInt(kStdSection, entry.name, disabled[Index(entry.port)] ? 1 : 0);
    }
    for (const NumberName& entry : kSavedNumbers) {
        batch.WriteInt(kStdSection, entry.name, number(entry.number));
    }
    for (std::size_t i = 0; i < kStdLightTimeCount; ++i) {
        batch.WriteInt(kStdSection, kTimeNames[i].hour, times[i].hour);
        batch.WriteInt(kStdSection, kTimeNames[i].minute, times[i].minute);
    }
    for (std::size_t i = 0; i < kStdTemperatureCount; ++i) {
        batch.WriteInt(kStdSection, kTemperatureNames[i], temperatures[i]);
    }
    return batch.End();
}

void StdConfig::ChangeUnit(TemperatureUnit newUnit) {
    // Converting again for the same unit would shift positions that are already right.
    if (newUnit == unit) {
        return;
    }
    for (std::size_t i = 0; i < kStdTemperatureCount; ++i) {
        const StdTemperature which = TemperatureAt(i);
        int& position = temperatures[i];
        // Tested against the old unit's list first, so only a position that names a real entry is
        // converted.
        if (!StdTemperatureListFor(which, unit).Contains(position)) {
            position = kNoSelection;
            continue;
        }
        const int converted = ConvertTemperaturePosition(position, newUnit);
        // A converted position may fall outside the new list; the temperature then becomes
        // unselected and is not moved to the nearest entry.
        position =
            StdTemperatureListFor(which, newUnit).Contains(converted) ? converted : kNoSelection;
    }
    // Set last, because the loop still needs the old unit to test each position.
    unit = newUnit;
}
