// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "stdlib/StdConfig.h"

class Prompter;

// What the page's number edits, unit buttons, "Web Banner" box, time pickers
// and temperature lists hold.
struct StdPageFields {
    std::array<std::string, kStdNumberCount> numbers;  // by StdNumber, as typed
    TemperatureUnit unit = TemperatureUnit::Fahrenheit;
    bool webBanner = false;
    std::array<LightTime, kStdLightTimeCount> times = kStdDefaultLightTimes;  // by StdLightTime
    // The positions selected in the lists, which show the settings' unit (not
    // necessarily the unit chosen above); kNoSelection for none. By StdTemperature.
    std::array<int, kStdTemperatureCount> temperatures =
        StdConfig::DefaultTemperatures(TemperatureUnit::Fahrenheit);
};

// What the page shows for the settings.
StdPageFields PageFieldsOf(const StdConfig& config);

// The typed text as an integer the way the page's edits read it: blanks
// around an optionally signed run of digits; nothing when it is no integer.
// A number too large for any range reads as the nearest long long.
std::optional<long long> ParsePageInteger(std::string_view text);

// Reads the page into the settings in the order delay, WM1, WM2, feeding,
// screen, ATO, unit, web banner, checking each number against its range; the
// times and the list positions come with them, the positions moved to the
// unit read. At the first number that is no integer or lies outside its range
// the check's message is shown and reading stops there; false then.
bool ReadPageFields(const StdPageFields& fields, StdConfig& config, Prompter& prompter);

// The first number that would stop ReadPageFields, so the page can put the
// cursor there; nothing when every number passes.
std::optional<StdNumber> FirstFailingNumber(const StdPageFields& fields);

// The settings with the fields read in as ReadPageFields reads them, when
// every number passes its check; nothing otherwise. Shows nothing.
std::optional<StdConfig> PageFieldsRead(const StdPageFields& fields, StdConfig config);
