// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/FeatureSet.h"

#include <gtest/gtest.h>

#include "support/CrlfText.h"
#include "support/FeatureNames.h"
#include "support/MemorySettingsStore.h"

namespace {

// Checks the feature catalogue and the FeatureSet built on it, which holds a flag per catalogue
// entry, two counts and the defines it does not know. The catalogue tests compare numbers, names,
// labels and descriptions with copies written out here. The set tests follow the ways values get
// in: setters, defines applied after ClearForImport, and a settings store. They read the flags
// back through OnNames, so expected lists such as this one are in catalogue order with single
// spaces between the names.
constexpr std::string_view kDefaultsOn =
    "DisplayImages DateTimeSetup VersionMenu DirectTempSensor DisplayLEDPWM wifi SIMPLE_MENU";

TEST(FeatureCatalogue, OrderNamesAndLookups) {
    const auto& catalogue = FeatureCatalogue();
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        // Numbers start at 1 and follow the position, so the entry at index 16 is feature 17. An
        // entry inserted in the middle would shift the number of each one after it, and code that
        // uses literal numbers would then mean another feature.
        EXPECT_EQ(catalogue[i].number, static_cast<int>(i) + 1);
        EXPECT_EQ(FeatureNumberOf(catalogue[i].defineName), catalogue[i].number);
        // An entry without a tree label must lack a description and a group as well, and one with
        // a label must have both. A half-filled entry fails here.
        const bool relayDerived = catalogue[i].treeLabel.empty();
        EXPECT_EQ(catalogue[i].description.empty(), relayDerived) << catalogue[i].defineName;
        EXPECT_EQ(catalogue[i].treeGroup.empty(), relayDerived) << catalogue[i].defineName;
    }
    EXPECT_EQ(FeatureSet::DefineName(FeatureNumber(Feature::COLORS_PDE)), "COLORS_PDE");
    EXPECT_EQ(FeatureSet::DefineName(FeatureNumber(Feature::CUSTOM_VARIABLES)), "CUSTOM_VARIABLES");
    EXPECT_EQ(FeatureSet::DefineName(FeatureNumber(Feature::NUMBERS_16x16)), "NUMBERS_16x16");
    EXPECT_EQ(FeatureSet::DefineName(FeatureNumber(Feature::wifi)), "wifi");
    EXPECT_EQ(FindFeature(17)->treeLabel, "Expansion Relays");
    EXPECT_EQ(FindFeature(17)->treeGroup, "Expansion Modules");
    EXPECT_EQ(FeatureSet::Description(7),
              "Selecting this feature will display a Version menu entry to see what version of "
              "the software is on the controller.\n\nApproximately 144 bytes to have this "
              "feature.");
    // Feature 3, DosingPumpSetup, exists but has no tree label, so its description is empty just
    // as for a number out of range.
    EXPECT_EQ(FeatureSet::Description(3), "");
    // Names match by exact case, and 0, which no entry uses, means not found.
    EXPECT_EQ(FeatureNumberOf("WIFI"), 0);

    FeatureSet features;
    // The catalogue has 39 entries, so 40 is the first number past the end, while 0 and -1 lie
    // just before the start.
    for (const int number : {0, -1, 40, 1000}) {
        EXPECT_EQ(FeatureSet::DefineName(number), "");
        EXPECT_EQ(FeatureSet::Description(number), "");
        // A write to a number out of range is ignored, and the reads that follow give off and 0
        // instead of touching memory outside the flags.
        features.SetFlag(number, 1);
        EXPECT_FALSE(features.IsOn(number));
        EXPECT_EQ(features.Flag(number), 0);
    }
    // wifi is on by default, so the false for "Wifi" comes from the spelling and not from the
    // flag.
    EXPECT_TRUE(features.IsOn("wifi"));
    EXPECT_FALSE(features.IsOn("Wifi"));
    EXPECT_FALSE(features.IsOn(""));
}

TEST(FeatureCatalogue, EveryEntryAsListed) {
    struct Row {
        std::string_view defineName;
        std::string_view treeLabel;
        std::string_view treeGroup;
        bool defaultOn;
    };
    constexpr std::string_view kScreen = "Screen Options";
    constexpr std::string_view kSetup = "Setup Menus";
    constexpr std::string_view kTop = "Features";
    constexpr std::string_view kMenu = "Menu System";
    constexpr std::string_view kExpansion = "Expansion Modules";
    constexpr std::string_view kFonts = "Alternate Fonts";
    // A row's place gives its feature number, less one. The array is sized by kFeatureCount: a row
    // too many does not compile, and a forgotten one leaves an empty row at the end that fails the
    // comparison.
    const Row rows[kFeatureCount] = {
        {"DisplayImages", "Display Images", kScreen, true},
        {"SetupExtras", "Setup Extras", kSetup, false},
        {"DosingPumpSetup", "", "", false},
        {"WavemakerSetup", "", "", false},
        {"OverheatSetup", "Overheat Setup", kSetup, false},
        {"DateTimeSetup", "Date / Time Setup", kSetup, true},
        {"VersionMenu", "Version Menu", kScreen, true},
        {"ATOSetup", "", "", false},
        {"MetalHalideSetup", "", "", false},
        {"DirectTempSensor", "Direct Temp Sensor", kTop, true},
        {"DisplayLEDPWM", "Display LED PWM", kScreen, true},
        {"wifi", "Wifi", kTop, true},
        {"SingleATOSetup", "", "", false},
        {"StandardLightSetup", "", "", false},
        {"RemoveAllLights", "Remove All Lights", kScreen, false},
        {"SaveRelayState", "Save Relay State", kTop, false},
        {"RelayExp", "Expansion Relays", kExpansion, false},
        {"DosingPumpIntervalSetup", "Dosing Repeat Setup", kSetup, false},
        {"WDT", "Watchdog Timer", kTop, false},
        {"CUSTOM_MENU", "Custom Menu", kMenu, false},
        {"SIMPLE_MENU", "Simple Menu", kMenu, true},
        {"PWMEXPANSION", "PWM", kExpansion, false},
        {"CUSTOM_MAIN", "Custom Main Screen", kScreen, false},
        {"COLORS_PDE", "Custom Colors", kScreen, false},
        {"ENABLE_ATO_LOGGING", "ATO Logging", kTop, false},
        {"ENABLE_EXCEED_FLAGS", "Exceed Flagging", kTop, false},
        {"SALINITYEXPANSION", "Salinity", kExpansion, false},
        {"RFEXPANSION", "RF", kExpansion, false},
        {"ORPEXPANSION", "ORP", kExpansion, false},
        {"IOEXPANSION", "I/O", kExpansion, false},
        {"AI_LED", "AI LED", kExpansion, false},
        {"FONT_8x8", "Font 8x8", kFonts, false},
        {"FONT_8x16", "Font 8x16", kFonts, false},
        {"FONT_12x16", "Font 12x16", kFonts, false},
        {"NUMBERS_8x8", "Numbers 8x8", kFonts, false},
        {"NUMBERS_8x16", "Numbers 8x16", kFonts, false},
        {"NUMBERS_12x16", "Numbers 12x16", kFonts, false},
        {"NUMBERS_16x16", "Numbers 16x16", kFonts, false},
        {"CUSTOM_VARIABLES", "Custom Variables", kTop, false},
    };
    for (int number = 1; number <= kFeatureCount; ++number) {
        const Row& row = rows[number - 1];
        const FeatureEntry* entry = FindFeature(number);
        // Has to be an ASSERT, because the lines below use the pointer.
        ASSERT_NE(entry, nullptr) << number;
        EXPECT_EQ(entry->defineName, row.defineName) << number;
        EXPECT_EQ(entry->treeLabel, row.treeLabel) << number;
        EXPECT_EQ(entry->treeGroup, row.treeGroup) << number;
        EXPECT_EQ(entry->defaultOn, row.defaultOn) << number;
    }
}

TEST(FeatureCatalogue, QuotedDescriptionsWordForWord) {
    // Kept in a named string because the table below holds string views, and a temporary would be
    // gone before the loop reads it. This description breaks its lines with CR LF; the others in
    // the table use a bare line feed.
    const std::string removeAllLights = Crlf(
        "This feature will remove all lighting functionality from the controller.  It is the "
        "equivalent to disabling MetalHalideSetup, StandardLightSetup, and DisplayLEDPWM.  This "
        "will OVERRIDE any of these features.\n\nSo use caution when enabling this feature.");
    const std::pair<Feature, std::string_view> quoted[] = {
        {Feature::RemoveAllLights, removeAllLights},
        {Feature::COLORS_PDE,
         "This will enable the ability to customize the colors on your controller.  You will "
         "have to edit the file Tidewarden_CustomColors.h to change the colors.  The colors "
         "available are listed in the Tidewarden_Colors.h file."},
        {Feature::SALINITYEXPANSION,
         "Enable if you have a Salinity Module that you would like to use.  You will want to "
         "use a custom main screen as well to display the Salinity values for you.\n\n"
         "Approximately 208 bytes to enable this feature"},
        {Feature::ORPEXPANSION, "ORP Expansion module\n\nEnable if you have the ORP module"},
        {Feature::IOEXPANSION, "IO Expansion hub\n\nEnable to use the Expansion hub."},
        {Feature::AI_LED,
         "This features the ability to control the Aqua Illumination LED's.\n\nApproximately "
         "382 bytes to enable this feature"},
        {Feature::FONT_8x8, "Entire Font 8x8 size"},
        {Feature::FONT_8x16, "Entire Font 8x16 size"},
        {Feature::FONT_12x16, "Entire Font 12x16 size"},
        {Feature::NUMBERS_8x8, "Numbers ONLY (0-9 / .) 8x8 size"},
        {Feature::NUMBERS_8x16, "Numbers ONLY (0-9 / .) 8x16 size"},
        {Feature::NUMBERS_12x16, "Numbers ONLY (0-9 / .) 12x16 size"},
        {Feature::NUMBERS_16x16, "Numbers ONLY (0-9 / .) 16x16 size"},
    };
    for (const auto& [feature, text] : quoted) {
        // The whole text is compared, down to the full stop that some of the descriptions lack.
        EXPECT_EQ(FeatureSet::Description(FeatureNumber(feature)), text) << FeatureNumber(feature);
    }
}

TEST(FeatureCatalogue, DescriptionsKeepTheirByteFigures) {
    // These are fragments looked up inside longer descriptions. A feature may come more than once,
    // as OverheatSetup does for its byte count and its temperature.
    const std::pair<Feature, std::string_view> figures[] = {
        {Feature::DisplayImages, "Approximately 346 bytes to have this feature."},
        {Feature::SetupExtras, "Approximately 362 bytes to have this feature."},
        {Feature::OverheatSetup, "Approximately 156 bytes to have this feature."},
        {Feature::OverheatSetup, "150.0F"},
        {Feature::DateTimeSetup, "Approximately 1984 bytes to have this feature."},
        {Feature::DirectTempSensor,
         "MAX_TEMP_SWING (50, that is 5.0 F, set in Tidewarden_Globals.h)"},
        {Feature::DisplayLEDPWM, "Approximately 720 bytes to have this feature."},
        {Feature::RelayExp, "Approximately 530 bytes are needed for this feature."},
        {Feature::RelayExp, "BoxX_PortY"},
        {Feature::DosingPumpIntervalSetup, "Approximately 368 bytes to have this feature."},
        {Feature::WDT, "Approximately 82 bytes to have Watchdog Enabled (WDT)."},
        {Feature::SIMPLE_MENU, "Approximately 4566 bytes removed when using the Simplified Menu"},
        {Feature::PWMEXPANSION, "This will not work with Simple or Custom Menu."},
        {Feature::PWMEXPANSION, "Approximately 630 bytes to have this feature"},
        {Feature::CUSTOM_MAIN, "void DrawCustomMain()"},
        {Feature::CUSTOM_MAIN, "void DrawCustomGraph()"},
        {Feature::ENABLE_EXCEED_FLAGS,
         "Approximately 68 bytes to enable the storing of the exceeded flags (not counting "
         "displaying them on the screen)"},
        {Feature::RFEXPANSION, "Approximately 346 bytes to enable this feature"},
        {Feature::CUSTOM_VARIABLES, "Tidewarden.CustomVar[X]=VALUE;"},
    };
    for (const auto& [feature, figure] : figures) {
        // Searches for the exact fragment, so a changed byte count or name fails while the wording
        // around it stays free.
        EXPECT_NE(FeatureSet::Description(FeatureNumber(feature)).find(figure), std::string::npos)
            << figure;
    }
}

TEST(FeatureSet, DefaultsAndImportClearing) {
    FeatureSet features;
    EXPECT_EQ(OnNames(features), kDefaultsOn);
    EXPECT_EQ(features.customMenuEntryCount(), 6);
    EXPECT_EQ(features.expansionRelayCount(), 0);
    EXPECT_EQ(features.unrecognizedDefines(), "");

    // An unknown define and a relay count are put in first, so the checks show what ClearForImport
    // takes away and what it leaves.
    features.ApplyDefine("WDT_FORCE", "");
    features.SetExpansionRelayCount(4);
    // Clearing turns off the default features too, so an import ends up with just what its file
    // names. The menu count goes to 1, not 0, which keeps it inside its range of 1 to 9.
    features.ClearForImport();
    EXPECT_EQ(OnNames(features), "");
    EXPECT_EQ(features.customMenuEntryCount(), 1);
    EXPECT_EQ(features.expansionRelayCount(), 0);
    // The unknown defines outlast both the clearing and the reset below. Code that wants a fresh
    // list has to call ClearUnrecognizedDefines itself.
    EXPECT_EQ(features.unrecognizedDefines(), Crlf("#define WDT_FORCE\n"));

    features.ResetToDefaults();
    EXPECT_EQ(OnNames(features), kDefaultsOn);
    EXPECT_EQ(features.customMenuEntryCount(), 6);
    EXPECT_EQ(features.unrecognizedDefines(), Crlf("#define WDT_FORCE\n"));
}

TEST(FeatureSet, ExpansionRelayCountDrivesRelayExp) {
    FeatureSet features;
    features.SetExpansionRelayCount(3);
    // The count setter keeps the flag in step: above 0 it turns RelayExp on, and 0 turns it off.
    EXPECT_TRUE(features.IsOn(Feature::RelayExp));
    EXPECT_EQ(features.expansionRelayCount(), 3);
    features.SetExpansionRelayCount(0);
    EXPECT_FALSE(features.IsOn(Feature::RelayExp));
    // 8 is the highest count taken.
    features.SetExpansionRelayCount(8);
    EXPECT_EQ(features.expansionRelayCount(), 8);
    features.SetExpansionRelayCount(9);
    // A count above the limit is not cut down to 8 but becomes 0, and RelayExp goes off with it.
    EXPECT_EQ(features.expansionRelayCount(), 0);
    EXPECT_FALSE(features.IsOn(Feature::RelayExp));
}

// One define applied to a set cleared for import (custom menu count 1,
// expansion count 0), then what it left.
struct DefineCase {
    const char* name;
    const char* value;
    // The names expected to be on afterwards, in the form OnNames gives; empty when the define
    // sets no flag.
    std::string on;
    int customMenuEntries;
    int expansionRelays;
    // Has a default so that the many rows that carry no unknown define can leave it out.
    std::string unrecognized = {};
};

class ApplyDefine : public ::testing::TestWithParam<DefineCase> {};

TEST_P(ApplyDefine, AppliesTheNameThenTheValue) {
    const DefineCase& c = GetParam();
    FeatureSet features;
    // Clearing first means that a flag found on was set by this define. It also puts the menu
    // count at 1, so a 6 in a row shows that the fallback was really applied and not that the
    // value was ignored.
    features.ClearForImport();
    features.ApplyDefine(c.name, c.value);
    EXPECT_EQ(OnNames(features), c.on);
    EXPECT_EQ(features.customMenuEntryCount(), c.customMenuEntries);
    EXPECT_EQ(features.expansionRelayCount(), c.expansionRelays);
    // A carried define is kept by name alone: __PLUS_SPECIAL_WIFI__ is applied with the value 1
    // and comes back without it.
    EXPECT_EQ(features.unrecognizedDefines(), c.unrecognized);
}

// Counts are read from their leading number: "4abc" gives 4, "5)" gives 5, "+3" gives 3, and
// "abc4" gives none. A menu count outside 1 to 9 becomes 6; a module count outside 0 to 8 becomes
// 0. 4294967300 is 2 to the power 32 plus 4, so a value cut to 32 bits would pass as 4, and the
// row expects 6. Names match whole, so WDT_FORCE does not set WDT. The wrongly cased WIFI, the
// header's guard name and an empty name are dropped, not carried.
INSTANTIATE_TEST_SUITE_P(
    Cases, ApplyDefine,
    ::testing::Values(
        DefineCase{"wifi", "", "wifi", 1, 0}, DefineCase{"wifi", "junk", "wifi", 1, 0},
        DefineCase{"WIFI", "", "", 1, 0}, DefineCase{"CUSTOM_MENU", "", "CUSTOM_MENU", 1, 0},
        DefineCase{"CUSTOM_MENU_ENTRIES", "", "", 6, 0},
        DefineCase{"CUSTOM_MENU_ENTRIES", "0", "", 6, 0},
        DefineCase{"CUSTOM_MENU_ENTRIES", "10", "", 6, 0},
        DefineCase{"CUSTOM_MENU_ENTRIES", "9", "", 9, 0},
        DefineCase{"CUSTOM_MENU_ENTRIES", "1", "", 1, 0},
        DefineCase{"CUSTOM_MENU_ENTRIES", "4abc", "", 4, 0},
        DefineCase{"CUSTOM_MENU_ENTRIES", "+3", "", 3, 0},
        DefineCase{"CUSTOM_MENU_ENTRIES", "-0", "", 6, 0},
        DefineCase{"CUSTOM_MENU_ENTRIES", "abc4", "", 6, 0},
        DefineCase{"CUSTOM_MENU_ENTRIES", "99999999999999999999", "", 6, 0},
        DefineCase{"CUSTOM_MENU_ENTRIES", "4294967300", "", 6, 0},
        DefineCase{"InstalledRelayExpansionModules", "3", "", 1, 3},
        DefineCase{"InstalledRelayExpansionModules", "8", "", 1, 8},
        DefineCase{"InstalledRelayExpansionModules", "9", "", 1, 0},
        DefineCase{"InstalledRelayExpansionModules", "-1", "", 1, 0},
        DefineCase{"InstalledRelayExpansionModules", "-0", "", 1, 0},
        DefineCase{"InstalledRelayExpansionModules", "-99999999999999999999", "", 1, 0},
        DefineCase{"InstalledRelayExpansionModules", "5)", "", 1, 5},
        DefineCase{"PWMExpansion", "", "PWMEXPANSION", 1, 0},
        DefineCase{"PWMExpansionRelay", "", "PWMEXPANSION", 1, 0},
        DefineCase{"WDT", "", "WDT", 1, 0},
        DefineCase{"WDT_FORCE", "", "", 1, 0, Crlf("#define WDT_FORCE\n")},
        DefineCase{"__PLUS_SPECIAL_WIFI__", "1", "", 1, 0, Crlf("#define __PLUS_SPECIAL_WIFI__\n")},
        DefineCase{"__TIDEWARDEN_FEATURES_H__", "", "", 1, 0}, DefineCase{"", "", "", 1, 0}));

TEST(FeatureSet, ApplyDefineAppendsACarriedNameEachTime) {
    FeatureSet features;
    features.ApplyDefine("WDT_FORCE", "");
    features.ApplyDefine("WDT_FORCE", "");
    // Repeats are not filtered out, so applying the same header twice without clearing the list
    // would list its unknown defines twice.
    EXPECT_EQ(features.unrecognizedDefines(), Crlf("#define WDT_FORCE\n#define WDT_FORCE\n"));
    features.ClearUnrecognizedDefines();
    EXPECT_EQ(features.unrecognizedDefines(), "");
}

TEST(FeatureSet, ExpansionModulesDefineLeavesRelayExpAlone) {
    FeatureSet features;
    features.ClearForImport();
    // The define sets the count alone, whereas SetExpansionRelayCount would also turn RelayExp on.
    // In a header the flag has a define of its own.
    features.ApplyDefine("InstalledRelayExpansionModules", "4");
    EXPECT_FALSE(features.IsOn(Feature::RelayExp));
    features.Set(Feature::RelayExp, true);
    // 9 is out of range, so the count falls back to 0, yet the flag set just before stays on.
    // After SetExpansionRelayCount(9) it would be off.
    features.ApplyDefine("InstalledRelayExpansionModules", "9");
    EXPECT_TRUE(features.IsOn(Feature::RelayExp));
    EXPECT_EQ(features.expansionRelayCount(), 0);
}

TEST(FeatureSet, ClearRelayDerivedTouchesOnlyThoseSix) {
    FeatureSet features;
    for (int number = 1; number <= kFeatureCount; ++number) {
        // With everything on, a flag cleared by mistake shows up in the total counted below.
        features.SetFlag(number, 1);
    }
    features.ClearRelayDerived();
    for (const Feature derived : kRelayDerivedFeatures) {
        EXPECT_FALSE(features.IsOn(derived));
    }
    int on = 0;
    for (int number = 1; number <= kFeatureCount; ++number) {
        on += features.IsOn(number) ? 1 : 0;
    }
    // The loop above proves that the derived flags are off; the total proves that nothing else
    // went with them. With 39 features, 33 must remain.
    EXPECT_EQ(on, kFeatureCount - 6);
}

TEST(FeatureSet, SettingsRoundTrip) {
    FeatureSet saved;
    // Starts with the default features off, so the fresh set that loads them later has to take
    // over the stored zeros, not just the ones.
    saved.ClearForImport();
    saved.Set(Feature::COLORS_PDE, true);
    saved.Set(Feature::CUSTOM_MENU, true);
    saved.Set(Feature::ATOSetup, true);
    saved.SetCustomMenuEntryCount(4);
    // This also turns on RelayExp, which is why that name is in the expected list although it is
    // not set here.
    saved.SetExpansionRelayCount(2);
    MemorySettingsStore store;
    ASSERT_TRUE(saved.SaveToSettings(store));
    const auto& section = store.values().at("Features");
    // 39 flags and two counts make 41 values. Flags that are off are written too: a value that is
    // absent reads as the default, so wifi would come back on.
    EXPECT_EQ(section.size(), 41u);
    EXPECT_EQ(std::get<int>(section.at("COLORS_PDE")), 1);
    EXPECT_EQ(std::get<int>(section.at("wifi")), 0);
    EXPECT_EQ(std::get<int>(section.at("CustomMenuEntries")), 4);
    EXPECT_EQ(std::get<int>(section.at("ExpRelayQty")), 2);

    FeatureSet loaded;
    loaded.LoadFromSettings(store);
    EXPECT_EQ(OnNames(loaded), OnNames(saved));
    // The names are also written out, because comparing the two sets alone would pass if both had
    // lost the same flag.
    EXPECT_EQ(OnNames(loaded), "ATOSetup RelayExp CUSTOM_MENU COLORS_PDE");
    EXPECT_EQ(loaded.customMenuEntryCount(), 4);
    EXPECT_EQ(loaded.expansionRelayCount(), 2);
}

TEST(FeatureSet, LoadFromSettings) {
    MemorySettingsStore empty;
    FeatureSet features;
    // Clearing first shows that loading from an empty store brings the defaults back and does not
    // just leave the set as it was.
    features.ClearForImport();
    features.LoadFromSettings(empty);
    EXPECT_EQ(OnNames(features), kDefaultsOn);
    EXPECT_EQ(features.customMenuEntryCount(), 6);
    // Loading must not write the defaults it fell back on.
    EXPECT_FALSE(empty.written());

    MemorySettingsStore store;
    // The stored count and flag contradict each other here. The count wins, and RelayExp comes out
    // on with 3 modules.
    store.WriteInt("Features", "ExpRelayQty", 3);
    store.WriteInt("Features", "RelayExp", 0);
    store.WriteInt("Features", "wifi", 0);
    store.WriteInt("Features", "WDT", 7);                 // any non-zero value is on, as stored
    store.WriteString("Features", "DisplayImages", "0");  // text reads as absent
    features.LoadFromSettings(store);
    EXPECT_TRUE(features.IsOn(Feature::RelayExp));
    EXPECT_EQ(features.expansionRelayCount(), 3);
    EXPECT_FALSE(features.IsOn(Feature::wifi));
    EXPECT_EQ(features.Flag(FeatureNumber(Feature::WDT)), 7);
    // The text "0" is not taken as a number, so the feature gets its default, which is on.
    EXPECT_TRUE(features.IsOn(Feature::DisplayImages));

    // The opposite contradiction: with a count of 0 the flag goes off even though it is stored as
    // 1.
    store.WriteInt("Features", "ExpRelayQty", 0);
    store.WriteInt("Features", "RelayExp", 1);
    features.LoadFromSettings(store);
    EXPECT_FALSE(features.IsOn(Feature::RelayExp));
}

TEST(FeatureSet, LoadKeepsCountsInTheirRanges) {
    struct Case {
        int stored;
        int customMenuEntries;
        int expansionRelays;
    };
    for (const Case& c :
         {Case{0, 6, 0}, Case{9, 9, 8}, Case{10, 6, 0}, Case{-3, 6, 0}, Case{1, 1, 1}}) {
        MemorySettingsStore store;
        store.WriteInt("Features", "CustomMenuEntries", c.stored);
        // The upper limits differ, 9 for menu entries and 8 for modules, so the 9 is stored as 8
        // here and one case checks both highest values.
        store.WriteInt("Features", "ExpRelayQty", c.stored == 9 ? 8 : c.stored);
        FeatureSet features;
        features.LoadFromSettings(store);
        EXPECT_EQ(features.customMenuEntryCount(), c.customMenuEntries) << c.stored;
        EXPECT_EQ(features.expansionRelayCount(), c.expansionRelays) << c.stored;
        // RelayExp is not stored in this test, so a flag that is on can only have come from the
        // loaded count.
        EXPECT_EQ(features.IsOn(Feature::RelayExp), c.expansionRelays > 0) << c.stored;
    }
}

}  // namespace
