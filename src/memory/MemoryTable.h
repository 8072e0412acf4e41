// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "memory/MemoryLocation.h"
#include "memory/TemperatureList.h"
#include "shell/LibraryVersion.h"
#include "shell/StoredValue.h"
#include "shell/TemperatureUnit.h"

class SettingsStore;

// The settings section the values are saved in, by write-function name.
inline constexpr std::string_view kInternalMemorySection = "Internal Memory";

// All locations, and those the 0.8.x library generation has.
inline constexpr std::size_t kMemoryLocationCount = 62;
inline constexpr std::size_t kMemoryLocationCount08x = 44;

// How many locations the library generation uses.
std::size_t MemoryLocationsInUse(LibraryGeneration generation);

// The locations a library generation uses, each holding its default for the
// temperature unit, in table order.
class MemoryTable {
public:
    MemoryTable(LibraryGeneration generation, TemperatureUnit unit);

    // Reads each location's saved value, its default when there is none.
    void Load(SettingsStore& store);

    // Saves each location's value under its write-function name; false when
    // the values could not be kept.
    [[nodiscard]] bool Save(SettingsStore& store) const;

    // The "Internal Memory" section as Load reads it: every location of
    // either generation, each value as stored.
    static StoredSectionRules StoredRules();

    LibraryGeneration generation() const { return generation_; }
    TemperatureUnit unit() const { return unit_; }
    const std::vector<MemoryLocation>& rows() const { return rows_; }
    std::vector<MemoryLocation>& rows() { return rows_; }

    // The temperature list of a temperature location in this table's unit.
    TemperatureList ListOf(const MemoryLocation& row) const;

    // What the sketch stores for the location: a number location's value, or a
    // temperature location's index plus the base of its list.
    long long StoredValue(const MemoryLocation& row) const;

private:
    LibraryGeneration generation_;
    TemperatureUnit unit_;
    std::vector<MemoryLocation> rows_;
};
