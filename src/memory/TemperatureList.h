// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "memory/MemoryLocation.h"
#include "shell/TemperatureUnit.h"

// The temperatures a temperature location can take, in steps of a tenth of a
// degree. Entry i is base + i tenths, which is also what the controller stores.
struct TemperatureList {
    int base = 0;  // the first entry, in tenths of a degree
    int count = 0;
    TemperatureUnit unit = TemperatureUnit::Fahrenheit;

    bool Contains(int index) const { return index >= 0 && index < count; }

    // The value the controller receives for the entry: tenths of a degree.
    // Wide enough for any stored index.
    long long Tenths(int index) const { return static_cast<long long>(base) + index; }

    // The entry as shown, e.g. "150.0°F".
    std::string EntryText(int index) const;

    // Every entry as shown, in order.
    std::vector<std::string> EntryTexts() const;
};

// The first entries of the heater/chiller lists, in tenths of a degree.
inline constexpr int kHeaterChillerBaseFahrenheit = 700;
inline constexpr int kHeaterChillerBaseCelsius = 211;

// The list of a temperature location in the unit.
TemperatureList TemperatureListFor(MemoryTemperature kind, TemperatureUnit unit);
