// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/SettingNames.h"

#include <map>
#include <utility>
#include <vector>

#include "features/FeatureSet.h"
#include "memory/MemoryTable.h"
#include "resources/StringTable.h"
#include "shell/Policies.h"
#include "shell/TabPages.h"
#include "sketch/ControllerOptions.h"
#include "sketch/CustomMenu.h"
#include "sketch/RelayConfig.h"

namespace {

// How a value shows: a feature's flag, a number, a mask as its ports, a relay
// device by its box text, a position in a drop-down list, or a text.
enum class Shown { OnOff, Number, Ports, Device, Choice, Text };

struct Wording {
    std::string label;  // section and value, as the user reads them
    Shown shown = Shown::Number;
    // These are views, not copies, so the text they point at has to live as long as the table,
    // which FindWording keeps until the program ends.
    std::vector<std::string_view> choices;  // with Choice, by stored position
};

// The credentials' sections, as the store names them.
constexpr std::string_view kWifiSection = "WifiPassword";
constexpr std::string_view kPortalSection = "Portal";

// The order is the stored number: 0 reads as "Always after generate" and 2 as "Never". Reordering
// the list would change what values already saved read as, for both settings that share it.
const std::vector<std::string_view> kPolicies{"Always after generate", "Prompt after generate",
                                              "Never"};

// The section as its tab or dialog is called.
std::string SectionLabel(std::string_view section) {
    // Values of the root section have an empty section name; the user meets them under "Settings".
    if (section.empty()) {
        return "Settings";
    }
    if (section == kWifiSection) {
        return "Wifi Password";
    }
    return std::string(section);
}

// Maps each section and name, spelled as stored, to its label and the way its value shows.
// Features, relay modes, menu entries and memory rows come from their own catalogues and name
// functions, so the keys follow the names those give.
std::map<std::pair<std::string, std::string>, Wording, std::less<>> BuildWordings() {
    std::map<std::pair<std::string, std::string>, Wording, std::less<>> wordings;
    const auto add = [&wordings](std::string_view section, std::string name, std::string label,
                                 Shown shown, std::vector<std::string_view> choices = {}) {
        // The section is part of both key and label, so the two "username" values stay apart: one
        // reads "Wifi Password / Username", the other "Portal / Username". Adding the same section
        // and name again would replace the earlier wording.
        wordings[{std::string(section), std::move(name)}] = {
            SectionLabel(section) + " / " + std::move(label), shown, std::move(choices)};
    };
    // The Settings dialog.
    add("", "LaunchArduino", "Launch Arduino", Shown::Choice, kPolicies);
    add("", "DevelopmentLibraries", "Application Mode", Shown::Choice,
        {"Standard Libraries (Deprecated)", "Development Libraries"});
    add("", "DevLibraryVersion", "Dev Library Version", Shown::Choice,
        {"Autodetect", "Force Version 0.8.x", "Force Version 0.9.x or later"});
    add("", "RegistrySavePrompt", "Save Settings", Shown::Choice, kPolicies);
    add("", "UploadBoard", "Board", Shown::Choice,
        {kBoardChoiceLabels.begin(), kBoardChoiceLabels.end()});
    // The main window, as it last closed.
    add("", "WindowLeft", "Window left edge", Shown::Number);
    add("", "WindowTop", "Window top edge", Shown::Number);
    add("", "WindowWidth", "Window width", Shown::Number);
    add("", "WindowHeight", "Window height", Shown::Number);
    add("", "WindowMaximized", "Window maximised", Shown::OnOff);
    std::vector<std::string_view> captions;
    // Collected in the order of the page numbers, because a stored LastPage is used as an index
    // into this list, counting from 0.
    for (std::size_t page = 0; page < kTabPageCount; ++page) {
        captions.push_back(LoadString(CaptionId(static_cast<TabPage>(page))));
    }
    add("", "LastPage", "Last tab", Shown::Choice, std::move(captions));
    // The Controller tab.
    add(ControllerOptions::kSection, "TemperatureUnit", "Temperature", Shown::Choice,
        {"° F", "° C"});
    // The Features tab; the relay-derived features, which it does not show,
    // by their define names.
    for (const FeatureEntry& entry : FeatureCatalogue()) {
        // Only the label falls back to the define name; the key is the define name in both cases.
        const std::string_view label = entry.treeLabel.empty() ? entry.defineName : entry.treeLabel;
        add(FeatureSet::kSection, std::string(entry.defineName), std::string(label), Shown::OnOff);
    }
    add(FeatureSet::kSection, "CustomMenuEntries", "Custom Menu entries", Shown::Number);
    add(FeatureSet::kSection, "ExpRelayQty", "Expansion Relays installed", Shown::Number);
    // The Main Relay tab.
    for (const RelayMode mode :
         {RelayMode::Feeding, RelayMode::WaterChange, RelayMode::Overheat, RelayMode::LightsOn}) {
        add(RelayConfig::kSection, std::string(RelayConfig::MaskValueName(mode)),
            std::string(RelayConfig::ModeLabel(mode)) + " ports", Shown::Ports);
    }
    // Ports count from 1 in the stored names too, so the first pair is "Port1" and "Delay1".
    for (int port = 1; port <= RelayConfig::kPortCount; ++port) {
        const std::string number = std::to_string(port);
        add(RelayConfig::kSection, "Port" + number, "Port " + number, Shown::Device);
        add(RelayConfig::kSection, "Delay" + number, "Port " + number + " Delay ON (m)",
            Shown::Number);
    }
    // The Custom Menu tab.
    for (int index = 0; index < CustomMenu::kEntryCount; ++index) {
        // The index counts from 0 and the label from 1: index 0 reads "Menu Entry 1".
        const std::string entry = "Menu Entry " + std::to_string(index + 1);
        add(CustomMenu::kSection, CustomMenu::LabelValueName(index), entry + " label", Shown::Text);
        add(CustomMenu::kSection, CustomMenu::CodeValueName(index), entry + " code", Shown::Text);
    }
    // The Internal Memory dialog.
    const MemoryTable memory(LibraryGeneration::V09x, TemperatureUnit::Fahrenheit);
    for (const MemoryLocation& row : memory.rows()) {
        add(kInternalMemorySection, std::string(row.writeFunction), std::string(row.label),
            Shown::Number);
    }
    // The credentials dialogs; their secrets are never imported.
    add(kWifiSection, "username", "Username", Shown::Text);
    add(kPortalSection, "username", "Username", Shown::Text);
    return wordings;
}

// The table is built at the first lookup and never changed afterwards, so the pointer returned
// stays valid. Null means that the program has no wording for the value, and callers fall back to
// the stored form.
const Wording* FindWording(std::string_view section, std::string_view name) {
    static const auto wordings = BuildWordings();
    const auto found = wordings.find(std::pair(std::string(section), std::string(name)));
    return found == wordings.end() ? nullptr : &found->second;
}

// The quotes keep a text "5" apart from the number 5.
std::string StoredText(const StoredValue::Value& value) {
    if (const int* number = std::get_if<int>(&value)) {
        return std::to_string(*number);
    }
    return "\"" + std::get<std::string>(value) + "\"";
}

// "2, 3" for the ports of the set bits, bit 0 being port 1; "none" for no port.
std::string PortList(int mask) {
    std::string ports;
    for (int port = 1; port <= RelayConfig::kPortCount; ++port) {
        // Mask 6 has bits 1 and 2 set and gives "2, 3". Bits beyond the last port are not looked
        // at, so a mask with only such bits reads "none".
        if ((mask & (1 << (port - 1))) != 0) {
            ports += (ports.empty() ? "" : ", ") + std::to_string(port);
        }
    }
    return ports.empty() ? "none" : ports;
}

// Words a number in the way its setting shows. Where the wording does not cover the number, the
// case breaks out of the switch and the plain digits are returned, so an odd stored value still
// shows as what it is.
std::string NumberText(const Wording& wording, int number) {
    switch (wording.shown) {
        case Shown::OnOff:
            return number != 0 ? "on" : "off";
        case Shown::Ports:
            return PortList(number);
        case Shown::Device:
            // An empty box text means the number matches no device text, and the digits are shown
            // instead.
            if (const std::string_view box = RelayDeviceText(static_cast<RelayDevice>(number));
                !box.empty()) {
                return std::string(box);
            }
            break;
        case Shown::Choice:
            // Checked before indexing, as a stored number can be anything: with the three policies
            // 2 gives "Never", while 3 and -1 come out as digits.
            if (number >= 0 && static_cast<std::size_t>(number) < wording.choices.size()) {
                return std::string(wording.choices[static_cast<std::size_t>(number)]);
            }
            break;
        case Shown::Number:
        case Shown::Text:
            break;
    }
    return std::to_string(number);
}

}  // namespace

// A value without wording keeps its stored names, so an unknown "Foo" in the root section reads
// "(root) / Foo".
std::string SettingLabel(std::string_view section, std::string_view name) {
    if (const Wording* wording = FindWording(section, name)) {
        return wording->label;
    }
    return (section.empty() ? std::string("(root)") : std::string(section)) + " / " +
           std::string(name);
}

std::string SettingValueText(std::string_view section, std::string_view name,
                             const StoredValue::Value& value) {
    const Wording* wording = FindWording(section, name);
    const int* number = std::get_if<int>(&value);
    // The stored type decides before the wording does: a text is quoted as stored even where the
    // setting normally shows as a number or a choice, so NumberText only ever sees integers.
    if (!wording || !number) {
        return StoredText(value);
    }
    return NumberText(*wording, *number);
}

bool HasSettingWording(std::string_view section, std::string_view name) {
    // Uses the same lookup as SettingLabel and SettingValueText, so the answer cannot disagree
    // with what they show.
    return FindWording(section, name) != nullptr;
}
