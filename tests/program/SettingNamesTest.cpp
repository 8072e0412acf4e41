// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/SettingNames.h"

#include <gtest/gtest.h>

#include "program/KnownSettings.h"

namespace {

// Each kind of value as its tab or dialog shows it.
TEST(SettingNames, NameValuesAsTheUserKnowsThem) {
    struct Case {
        std::string section;
        std::string name;
        StoredValue::Value value;
        std::string shown;  // label: value
    };
    const Case cases[] = {
        {"Features", "WDT", 1, "Features / Watchdog Timer: on"},
        {"Features", "WDT", 0, "Features / Watchdog Timer: off"},
        {"Features", "SIMPLE_MENU", 7, "Features / Simple Menu: on"},
        {"Features", "ATOSetup", 1, "Features / ATOSetup: on"},
        {"Features", "ExpRelayQty", 3, "Features / Expansion Relays installed: 3"},
        {"Features", "CustomMenuEntries", 9, "Features / Custom Menu entries: 9"},
        {"Main Relay", "LightsOnPorts", 0x26, "Main Relay / Lights On ports: 2, 3, 6"},
        {"Main Relay", "FeedingModePorts", 0xB0, "Main Relay / Feeding Mode ports: 5, 6, 8"},
        {"Main Relay", "WaterChangeModePorts", 0x81, "Main Relay / Water Change ports: 1, 8"},
        {"Main Relay", "OverheatPorts", 0, "Main Relay / Overheat ports: none"},
        {"Main Relay", "Port8", 334, "Main Relay / Port 8: Always ON"},
        {"Main Relay", "Port1", 12, "Main Relay / Port 1: 12"},
        {"Main Relay", "Delay3", 7, "Main Relay / Port 3 Delay ON (m): 7"},
        {"", "RegistrySavePrompt", 1, "Settings / Save Settings: Prompt after generate"},
        {"", "DevelopmentLibraries", 0,
         "Settings / Application Mode: Standard Libraries (Deprecated)"},
        {"", "DevLibraryVersion", 2,
         "Settings / Dev Library Version: Force Version 0.9.x or later"},
        {"", "LaunchArduino", 5, "Settings / Launch Arduino: 5"},
        {"Internal Memory", "MHOnHour_write", 8, "Internal Memory / MH On Hour: 8"},
        {"WifiPassword", "username", std::string("admin"), "Wifi Password / Username: \"admin\""},
        {"Portal", "username", std::string("reefer"), "Portal / Username: \"reefer\""},
        {"Controller", "TemperatureUnit", 1, "Controller / Temperature: ° C"},
        {"", "LastPage", 3, "Settings / Last tab: Main Relay"},
        {"Custom Menu", "Code9", std::string("a();"), "Custom Menu / Menu Entry 9 code: \"a();\""},
        // Values the program does not word, and a value of the wrong kind.
        {"Standard Libraries", "MHDelay", 5, "Standard Libraries / MHDelay: 5"},
        {"Future", "colour", std::string("blue"), "Future / colour: \"blue\""},
        {"", "Later", 1, "(root) / Later: 1"},
        {"Main Relay", "Port3", std::string("x"), "Main Relay / Port 3: \"x\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            SettingLabel(c.section, c.name) + ": " + SettingValueText(c.section, c.name, c.value),
            c.shown);
    }
}

// Every value of the sections with a tab or dialog of named values is worded
// (the names of the table are those the loaders read); the Standard
// Libraries page and the web banner keep their stored names.
TEST(SettingNames, WordEveryValueOfTheNamedSections) {
    for (const StoredSectionRules& section : KnownSettingsSections()) {
        const bool named =
            section.section != "Standard Libraries" && section.section != "WebBanner";
        for (const StoredValueRule& rule : section.values) {
            EXPECT_EQ(HasSettingWording(section.section, rule.name), named && !rule.secret)
                << section.section << " / " << rule.name;
        }
    }
}

}  // namespace
