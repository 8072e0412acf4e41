// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "shell/StoredValue.h"

class FeatureSet;
class GeneratedFile;
class SettingsStore;

// One entry of the controller's own menu: the label on its screen and the
// code that runs when it is chosen.
struct CustomMenuEntry {
    std::string label;
    std::string code;
};

// The nine entries of the menu that the sketch defines, and the ready-made
// code snippets offered for them. A run starts with the default entries; the
// saved ones come back through Load.
class CustomMenu {
public:
    static constexpr int kEntryCount = 9;
    static constexpr std::string_view kSection = "Custom Menu";

    // Ids of the ready-made snippets, as the snippet menu numbers its items.
    enum SnippetId : int {
        kDisplayVersion = 3000,
        kFeedingModeStart = 3001,
        kWaterChangeModeStart = 3002,
        kAtoClear = 3003,
        kOverheatClear = 3004,
        kDisplayTextEntry = 3005,
        kCalibratePh = 3006,
        kCalibrateSalinity = 3007,
        kSetDateTime = 3008,
        kLightsOn = 3009,
        kLightsOff = 3010,
        kResetWatchdog = 3011,
    };

    // Starts with the default content.
    CustomMenu();

    // Entry i becomes "Item i+1", displaying its own label.
    void ResetEntries();

    // The simple menu: the five fixed entries, then one each for salinity,
    // date/time and version when those features are on. The number filled (5 to 8).
    int LoadSimple(const FeatureSet& features);

    // The snippet of an id, or "// Not found\r\n" for an unknown one.
    static std::string Snippet(int id);

    // Stores one entry; an index outside 0 to 8 is ignored.
    void SetEntry(int index, std::string label, std::string code);

    const CustomMenuEntry& entry(int index) const { return entries_.at(index); }
    const std::array<CustomMenuEntry, kEntryCount>& entries() const { return entries_; }

    // The sketch's menu code for the first count entries (0 to 9; a count out
    // of that range is taken as the nearest end).
    std::string MenuBlock(int count) const;

    // Writes MenuBlock(count) into the file. Throws FileError.
    void WriteMenuBlock(GeneratedFile& file, int count) const;

    // The "Custom Menu" section: "Label1" to "Label9" and "Code1" to "Code9",
    // texts as typed (the code with its CR LF line ends). An entry's missing
    // text takes the default.
    void Load(SettingsStore& store);
    // All eighteen texts; false when they could not be kept.
    [[nodiscard]] bool Save(SettingsStore& store) const;

    // The "Custom Menu" section as Load reads it.
    static StoredSectionRules StoredRules();

    // The stored names of an entry's label and code, by index 0 to 8.
    static std::string LabelValueName(int index);
    static std::string CodeValueName(int index);

private:
    std::array<CustomMenuEntry, kEntryCount> entries_;
};
