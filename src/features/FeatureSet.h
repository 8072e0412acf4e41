// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "features/FeatureCatalogue.h"
#include "shell/StoredValue.h"

class SettingsStore;

// The library's compile-time switches as the user has chosen them: a flag per
// catalogue feature, the custom menu entry count, the installed relay
// expansion module count, and the carried-through defines a header held.
class FeatureSet {
public:
    static constexpr std::string_view kSection = "Features";
    static constexpr int kDefaultCustomMenuEntries = 6;
    static constexpr int kMaxCustomMenuEntries = 9;
    static constexpr int kMaxExpansionRelays = 8;

    // The defaults, with no carried-through defines.
    FeatureSet();

    // Lookups by number 1 to 39: another number has an empty name, no
    // description and reads off.
    static std::string_view DefineName(int number);
    static std::string_view Description(int number);

    bool IsOn(Feature feature) const { return IsOn(FeatureNumber(feature)); }
    bool IsOn(int number) const { return Flag(number) != 0; }
    // By exact define name; an unknown name reads off.
    bool IsOn(std::string_view defineName) const { return IsOn(FeatureNumberOf(defineName)); }

    // The flag as held: 0 is off, any other value on (settings are taken as
    // they are). Setting a number outside 1 to 39 does nothing.
    int Flag(int number) const;
    void SetFlag(int number, int value);
    void Set(Feature feature, bool on) { SetFlag(FeatureNumber(feature), on ? 1 : 0); }

    // Custom menu entries, 1 to 9; another count becomes 6.
    int customMenuEntryCount() const { return customMenuEntries_; }
    void SetCustomMenuEntryCount(int count);

    // Installed relay expansion modules, 0 to 8.
    int expansionRelayCount() const { return expansionRelays_; }
    // Sets the count (outside 0 to 8 counts as 0) and turns RelayExp on for a
    // count above 0, off for 0.
    void SetExpansionRelayCount(int count);

    // "#define NAME\r\n" lines collected from headers for the carried-through names.
    const std::string& unrecognizedDefines() const { return unrecognizedDefines_; }
    void ClearUnrecognizedDefines() { unrecognizedDefines_.clear(); }

    // Every flag to its default, 6 custom menu entries, no expansion modules.
    // The carried-through defines stay.
    void ResetToDefaults();
    // Every flag off, 1 custom menu entry, no expansion modules, before a
    // header's defines are applied. The carried-through defines stay.
    void ClearForImport();

    // One define read from a header: the name, then (applied again) its value,
    // which may be empty.
    void ApplyDefine(std::string_view name, std::string_view value);

    // The six relay-derived features off.
    void ClearRelayDerived();

    // The "Features" section: each flag under its define name,
    // "CustomMenuEntries" and "ExpRelayQty" (which decides RelayExp). A stored
    // count out of its range loads as 6 entries or no modules, as from a header,
    // so the written header never names more than the library provides.
    void LoadFromSettings(SettingsStore& store);
    // False when the values could not be kept.
    [[nodiscard]] bool SaveToSettings(SettingsStore& store) const;

    // The "Features" section as LoadFromSettings reads it: a flag is taken as
    // stored, a count only within its range.
    static StoredSectionRules StoredRules();

    // One "#define NAME\r\n" line per enabled feature in catalogue order, the
    // count lines directly after RelayExp and CUSTOM_MENU.
    std::string BuildDefineList() const;

private:
    std::array<int, kFeatureCount> flags_{};
    int customMenuEntries_ = kDefaultCustomMenuEntries;
    int expansionRelays_ = 0;
    std::string unrecognizedDefines_;
};
