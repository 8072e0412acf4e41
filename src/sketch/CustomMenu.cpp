// SPDX-License-Identifier: GPL-3.0-or-later
#include "sketch/CustomMenu.h"

#include <algorithm>
#include <utility>

#include "features/FeatureSet.h"
#include "shell/GeneratedFile.h"
#include "shell/SettingsStore.h"

namespace {

// Holds the custom menu's labels and code, stores them, and turns them into the sketch's menu
// block. Entries come from the numbered defaults, the ready-made simple menu, SetEntry or the
// settings store, and all of these fill the same array. MenuBlock then writes the first entries of
// that array as labels, a table of those labels and one function per entry. Snippet supplies the
// ready-made code that the simple menu is built from.
const char kAltScreen[] = "Tidewarden.DisplayedMenu = ALT_SCREEN_MODE;\r\n";

// Sets every port of the main relay and of each expansion relay to the mask.
std::string LightsBlock(std::string_view mainMask, std::string_view expansionMask) {
    // The expansion mask lands inside the generated for loop, so it may use that loop's variable
    // i, as the LightsOnPortsE[i] of the lights-on snippet does.
    std::string block = "Tidewarden.Relay.RelayMaskOn = ";
    block += mainMask;
    block +=
        ";\r\n"
        "#ifdef RelayExp\r\n"
        "for ( byte i = 0; i < MAX_RELAY_EXPANSION_MODULES; i++ )\r\n"
        "{\r\n"
        "    Tidewarden.Relay.RelayMaskOnE[i] = ";
    block += expansionMask;
    block +=
        ";\r\n"
        "}\r\n"
        "#endif  // RelayExp\r\n"
        "Tidewarden.Relay.Write();\r\n";
    return block;
}

std::string ItemLabel(int index) {
    // Labels count from 1 while the array counts from 0: index 0 is Item 1.
    return "Item " + std::to_string(index + 1);
}

}  // namespace

CustomMenu::CustomMenu() {
    ResetEntries();
}

void CustomMenu::ResetEntries() {
    for (int i = 0; i < kEntryCount; ++i) {
        const std::string label = ItemLabel(i);
        entries_[i] = {label, "Tidewarden.DisplayMenuEntry(\"" + label + "\");\r\n"};
    }
}

int CustomMenu::LoadSimple(const FeatureSet& features) {
    // Entries past the simple menu must not keep older content, so all go back to their defaults
    // first.
    ResetEntries();
    entries_[0] = {"Feeding", Snippet(kFeedingModeStart)};
    entries_[1] = {"Water Change", Snippet(kWaterChangeModeStart)};
    entries_[2] = {"ATO Clear",
                   Snippet(kAtoClear) + "Tidewarden.DisplayMenuEntry(\"Clear ATO Timeout\");"};
    entries_[3] = {"Overheat Clear",
                   Snippet(kOverheatClear) + "Tidewarden.DisplayMenuEntry(\"Clear Overheat\");"};
    entries_[4] = {"PH Calibration", Snippet(kCalibratePh)};
    // Entries 0 to 4 are fixed and the optional ones close up behind them. With salinity off and
    // the other two on, Date / Time takes entry 5 and Version entry 6, and 7 is returned. With all
    // three on 8 entries are used, so kEntryCount must not be less than 8.
    int filled = 5;
    const auto addIf = [&](Feature feature, const char* label, int snippet) {
        if (features.IsOn(feature)) {
            entries_[filled++] = {label, Snippet(snippet)};
        }
    };
    addIf(Feature::SALINITYEXPANSION, "Sal Calibration", kCalibrateSalinity);
    addIf(Feature::DateTimeSetup, "Date / Time", kSetDateTime);
    addIf(Feature::VersionMenu, "Version", kDisplayVersion);
    return filled;
}

std::string CustomMenu::Snippet(int id) {
    switch (id) {
        case kDisplayVersion:
            return "Tidewarden.DisplayVersion();\r\n";
        case kFeedingModeStart:
            return "Tidewarden.FeedingModeStart();\r\n";
        case kWaterChangeModeStart:
            return "Tidewarden.WaterChangeModeStart();\r\n";
        case kAtoClear:
            return "Tidewarden.ATOClear();\r\n";
        case kOverheatClear:
            return "Tidewarden.OverheatClear();\r\n";
        case kDisplayTextEntry:
            return "Tidewarden.DisplayMenuEntry(\"TEXT\");\r\n";
        case kCalibratePh:
            // The std::string is needed for the +, as C++ cannot add a literal and a char array.
            return std::string("Tidewarden.SetupCalibratePH();\r\n") + kAltScreen;
        case kCalibrateSalinity:
            return std::string("Tidewarden.SetupCalibrateSalinity();\r\n") + kAltScreen;
        case kSetDateTime:
            return std::string("Tidewarden.SetupDateTime();\r\n") + kAltScreen;
        case kLightsOn:
            return LightsBlock("Tidewarden.LightsOnPorts", "Tidewarden.LightsOnPortsE[i]");
        case kLightsOff:
            return LightsBlock("0", "0");
        case kResetWatchdog:
            return "wdt_reset();\r\n";
        default:
            // An unknown id gives a comment line, which still compiles inside a menu function.
            return "// Not found\r\n";
    }
}

void CustomMenu::SetEntry(int index, std::string label, std::string code) {
    // An index out of range is ignored without a report, and the entries stay as they are.
    if (index < 0 || index >= kEntryCount) {
        return;
    }
    entries_[index] = {std::move(label), std::move(code)};
}

std::string CustomMenu::MenuBlock(int count) const {
    // Keeps the loops inside the array: -1 becomes 0, and a count above kEntryCount becomes
    // kEntryCount.
    count = std::clamp(count, 0, kEntryCount);
    std::string block = "#include <avr/pgmspace.h>\r\n";
    for (int i = 0; i < count; ++i) {
        block += "prog_char menu" + std::to_string(i) + "_label[] PROGMEM = \"";
        block += entries_[i].label;
        block += "\";\r\n";
    }
    block += "PROGMEM const char *menu_items[] = {\r\n";
    for (int i = 0; i < count; ++i) {
        block += "menu" + std::to_string(i) + "_label";
        // A comma follows each name but the last. Two entries give menu0_label, menu1_label and
        // then two spaces.
        block += i + 1 < count ? ", " : "  ";
    }
    block += "};\r\n\r\n";
    for (int i = 0; i < count; ++i) {
        // Function numbers run one ahead of label numbers: menu0_label belongs to MenuEntry1,
        // menu1_label to MenuEntry2.
        block += "void MenuEntry" + std::to_string(i + 1) + "()\r\n{\r\n";
        block += entries_[i].code;
        // An entry's code may lack a final line end, as the simple menu's ATO Clear does, so this
        // break keeps the closing brace off its last line.
        block += "\r\n}\r\n";
    }
    block += "\r\n";
    return block;
}

void CustomMenu::WriteMenuBlock(GeneratedFile& file, int count) const {
    file.Write(MenuBlock(count));
}

std::string CustomMenu::LabelValueName(int index) {
    return "Label" + std::to_string(index + 1);
}

std::string CustomMenu::CodeValueName(int index) {
    return "Code" + std::to_string(index + 1);
}

void CustomMenu::Load(SettingsStore& store) {
    // The defaults are put in first because each read below passes the current text as its
    // fallback. A store with Label1 but no Code1 thus gives the stored label with the default
    // code.
    ResetEntries();
    for (int i = 0; i < kEntryCount; ++i) {
        CustomMenuEntry& entry = entries_[i];
        entry.label = store.ReadString(kSection, LabelValueName(i), entry.label);
        entry.code = store.ReadString(kSection, CodeValueName(i), entry.code);
    }
}

bool CustomMenu::Save(SettingsStore& store) const {
    SettingsBatch batch(store);
    // All entries are saved, including those beyond the count used in the sketch, so unused ones
    // survive a restart.
    for (int i = 0; i < kEntryCount; ++i) {
        batch.WriteString(kSection, LabelValueName(i), entries_[i].label);
        batch.WriteString(kSection, CodeValueName(i), entries_[i].code);
    }
    return batch.End();
}

StoredSectionRules CustomMenu::StoredRules() {
    StoredSectionRules rules{std::string(kSection), {}};
    // Builds the names with the same helpers as Load and Save, so the rules cover exactly the
    // values those two use.
    for (int i = 0; i < kEntryCount; ++i) {
        rules.values.push_back({LabelValueName(i), StoredKind::Text});
        rules.values.push_back({CodeValueName(i), StoredKind::Text});
    }
    return rules;
}
