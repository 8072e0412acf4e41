// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// Which temperature list a memory location takes its value from.
enum class MemoryTemperature { None, Overheat, HeaterChiller };

// One location of the controller's internal memory: its label, the library
// function that writes it (also the name it is saved under) and its value. A
// number location holds the value itself; a temperature location holds the
// index of an entry in its temperature list.
struct MemoryLocation {
    std::string_view label;
    std::string_view writeFunction;
    int max = 0;  // upper end of the value field (0 for a temperature location)
    MemoryTemperature temperature = MemoryTemperature::None;
    int value = 0;

    bool isTemperature() const { return temperature != MemoryTemperature::None; }
};
