// SPDX-License-Identifier: GPL-3.0-or-later
#include "sketch/CustomMenu.h"

#include <gtest/gtest.h>

#include "features/FeatureSet.h"
#include "shell/GeneratedFile.h"
#include "support/CrlfText.h"
#include "support/CustomMenuText.h"
#include "support/TestServices.h"

namespace {

// Follows the nine-entry custom menu from its default texts to the sketch code made from them.
// Entries start as numbered defaults and change through SetEntry, LoadSimple or Load; MenuBlock
// then turns the first few into PROGMEM labels, a table of those labels and numbered MenuEntry
// functions, and WriteMenuBlock puts such a block into a GeneratedFile. The menu's own line ends
// are CR LF, so expected texts are written with LF and passed through Crlf. Typed code is the
// exception, as its line ends are compared just as they were entered.
const std::string kLightsOff = Crlf(R"(Tidewarden.Relay.RelayMaskOn = 0;
#ifdef RelayExp
for ( byte i = 0; i < MAX_RELAY_EXPANSION_MODULES; i++ )
{
    Tidewarden.Relay.RelayMaskOnE[i] = 0;
}
#endif  // RelayExp
Tidewarden.Relay.Write();
)");

// The line that turns the alternate screen on after a calibration or setup call.
const std::string kAltScreen = "Tidewarden.DisplayedMenu = ALT_SCREEN_MODE;\n";

// Indexes count from 0 but labels from 1, so entry 0 is "Item 1" and entry 8 is "Item 9". The
// default code shows the entry's own label and ends with a line end, which later decides the blank
// line in the menu block.
TEST(CustomMenu, StartsWithTheDefaultEntries) {
    const CustomMenu menu;
    for (int i = 0; i < CustomMenu::kEntryCount; ++i) {
        const std::string label = "Item " + std::to_string(i + 1);
        EXPECT_EQ(menu.entry(i).label, label);
        EXPECT_EQ(menu.entry(i).code, Crlf("Tidewarden.DisplayMenuEntry(\"" + label + "\");\n"));
    }
}

// The ids 3000 to 3011 have snippets; 2999 and 3012 test both edges of that range, and -3000 that
// the sign is not dropped. An unknown id gives a comment line, which is still valid sketch code.
// kLightsOff was converted where it is defined and stands bare here, while kAltScreen still holds
// a plain LF and must be joined inside the Crlf call.
TEST(CustomMenu, SnippetsByIdAndNotFoundOtherwise) {
    const struct {
        int id;
        std::string snippet;
    } cases[] = {
        {3000, Crlf("Tidewarden.DisplayVersion();\n")},
        {3001, Crlf("Tidewarden.FeedingModeStart();\n")},
        {3002, Crlf("Tidewarden.WaterChangeModeStart();\n")},
        {3003, Crlf("Tidewarden.ATOClear();\n")},
        {3004, Crlf("Tidewarden.OverheatClear();\n")},
        {3005, Crlf("Tidewarden.DisplayMenuEntry(\"TEXT\");\n")},
        {3006, Crlf("Tidewarden.SetupCalibratePH();\n" + kAltScreen)},
        {3007, Crlf("Tidewarden.SetupCalibrateSalinity();\n" + kAltScreen)},
        {3008, Crlf("Tidewarden.SetupDateTime();\n" + kAltScreen)},
        {3009, Crlf(kLightsOnSnippet)},
        {3010, kLightsOff},
        {3011, Crlf("wdt_reset();\n")},
        {2999, Crlf("// Not found\n")},
        {3012, Crlf("// Not found\n")},
        {0, Crlf("// Not found\n")},
        {-3000, Crlf("// Not found\n")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CustomMenu::Snippet(c.id), c.snippet) << c.id;
    }
}

// Index 8 is the last valid one. The writes to 9 and -1 must be dropped, not clamped or wrapped:
// clamping would replace "Last" or "Item 1", and the checks on entries 0 to 8 would show it.
TEST(CustomMenu, SetEntryStoresAndIgnoresIndexesOutsideTheNine) {
    CustomMenu menu;
    menu.SetEntry(8, "Last", "x();");
    menu.SetEntry(9, "Beyond", "y();");
    menu.SetEntry(-1, "Before", "z();");
    EXPECT_EQ(menu.entry(8).label, "Last");
    EXPECT_EQ(menu.entry(8).code, "x();");
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(menu.entry(i).label, "Item " + std::to_string(i + 1));
    }
}

// Both texts of the entry are changed first, so a reset that restored only the label would fail on
// the code.
TEST(CustomMenu, ResetEntriesRestoresTheDefaults) {
    CustomMenu menu;
    menu.SetEntry(3, "Mine", "");
    menu.ResetEntries();
    EXPECT_EQ(menu.entry(3).label, "Item 4");
    EXPECT_EQ(menu.entry(3).code, Crlf("Tidewarden.DisplayMenuEntry(\"Item 4\");\n"));
}

// The labels the simple menu gives for the three optional features.
TEST(CustomMenu, LoadSimpleFillsByTheThreeFeatures) {
    // These five come first in the simple menu whatever the features are, so the optional labels
    // start at index 5.
    const std::vector<std::string> fixed = {"Feeding", "Water Change", "ATO Clear",
                                            "Overheat Clear", "PH Calibration"};
    const struct {
        bool salinity, dateTime, version;
        std::vector<std::string> extra;
    } cases[] = {
        {false, false, false, {}},
        {true, false, false, {"Sal Calibration"}},
        {false, true, true, {"Date / Time", "Version"}},
        {true, false, true, {"Sal Calibration", "Version"}},
        {true, true, true, {"Sal Calibration", "Date / Time", "Version"}},
    };
    // Optional entries close up and leave no gap: with salinity off and the other two on, "Date /
    // Time" takes index 5 and "Version" index 6, and the menu has 5 + 2 = 7 entries.
    for (const auto& c : cases) {
        FeatureSet features;
        features.Set(Feature::SALINITYEXPANSION, c.salinity);
        features.Set(Feature::DateTimeSetup, c.dateTime);
        features.Set(Feature::VersionMenu, c.version);
        CustomMenu menu;
        // Index 7 is used by the simple menu only when the three features are all on (5 + 3 = 8
        // entries). In the other cases the old text must give way to "Item 8", which shows that
        // LoadSimple resets the entries it does not fill.
        menu.SetEntry(7, "Left over", "old();");
        std::vector<std::string> labels = fixed;
        labels.insert(labels.end(), c.extra.begin(), c.extra.end());

        // LoadSimple returns the number of entries it filled. The check is an ASSERT because the
        // loops below take that length as the border between filled and default entries.
        ASSERT_EQ(menu.LoadSimple(features), static_cast<int>(labels.size()));
        for (std::size_t i = 0; i < labels.size(); ++i) {
            EXPECT_EQ(menu.entry(static_cast<int>(i)).label, labels[i]);
        }
        // The entries after the simple menu are back to their defaults.
        for (int i = static_cast<int>(labels.size()); i < CustomMenu::kEntryCount; ++i) {
            EXPECT_EQ(menu.entry(i).label, "Item " + std::to_string(i + 1));
        }
    }
}

// With the three features on, the order is fixed and each index can be checked by itself. The two
// Clear entries add a second line that shows a message and has no final line end, unlike the other
// codes here.
TEST(CustomMenu, LoadSimpleCodes) {
    FeatureSet features;
    features.Set(Feature::SALINITYEXPANSION, true);
    features.Set(Feature::DateTimeSetup, true);
    features.Set(Feature::VersionMenu, true);
    CustomMenu menu;
    ASSERT_EQ(menu.LoadSimple(features), 8);
    EXPECT_EQ(menu.entry(0).code, Crlf("Tidewarden.FeedingModeStart();\n"));
    EXPECT_EQ(menu.entry(1).code, Crlf("Tidewarden.WaterChangeModeStart();\n"));
    EXPECT_EQ(menu.entry(2).code,
              Crlf("Tidewarden.ATOClear();\nTidewarden.DisplayMenuEntry(\"Clear ATO Timeout\");"));
    EXPECT_EQ(
        menu.entry(3).code,
        Crlf("Tidewarden.OverheatClear();\nTidewarden.DisplayMenuEntry(\"Clear Overheat\");"));
    EXPECT_EQ(menu.entry(4).code, Crlf("Tidewarden.SetupCalibratePH();\n" + kAltScreen));
    EXPECT_EQ(menu.entry(5).code, Crlf("Tidewarden.SetupCalibrateSalinity();\n" + kAltScreen));
    EXPECT_EQ(menu.entry(6).code, Crlf("Tidewarden.SetupDateTime();\n" + kAltScreen));
    EXPECT_EQ(menu.entry(7).code, Crlf("Tidewarden.DisplayVersion();\n"));
}

// The typed texts come back as they were saved, the CR LF of the code
// included; a text the store does not hold is the default one.
TEST(CustomMenu, SavedEntriesLoadBackAndMissingTextsAreTheDefaults) {
    // The quotes, the CR LF pairs and the blank texts of entry 8 are what a store could easily
    // alter. A blank text that was saved must come back blank and not as "Item 9".
    MemorySettingsStore store;
    CustomMenu typed;
    typed.SetEntry(0, "Feed \"now\"", "Tidewarden.FeedingModeStart();\r\n// done\r\n");
    typed.SetEntry(8, "", "");
    ASSERT_TRUE(typed.Save(store));
    CustomMenu loaded;
    // Load has to replace what is in memory. Entry 3 was never changed in the saved menu, so it
    // must return to "Item 4" here.
    loaded.SetEntry(3, "changed", "changed");
    loaded.Load(store);
    for (int i = 0; i < CustomMenu::kEntryCount; ++i) {
        EXPECT_EQ(loaded.entry(i).label, typed.entry(i).label) << i;
        EXPECT_EQ(loaded.entry(i).code, typed.entry(i).code) << i;
    }

    // Store names count from 1, so Label2 belongs to entry 1. Its code is absent and becomes the
    // default, independently of the label. Entry 0 still holds the text of the first load, and
    // must go back to "Item 1" because nothing is stored for it now.
    MemorySettingsStore partial;
    partial.WriteString("Custom Menu", "Label2", "Lights");
    loaded.Load(partial);
    EXPECT_EQ(loaded.entry(1).label, "Lights");
    EXPECT_EQ(loaded.entry(1).code, CustomMenu().entry(1).code);
    EXPECT_EQ(loaded.entry(0).label, "Item 1");
}

// The labels in the block count from 0 and the functions from 1, so menu0_label goes with
// MenuEntry1. The blank line before the closing brace appears because the default code ends with a
// line end and the block adds another.
TEST(CustomMenuBlock, OneEntry) {
    const CustomMenu menu;
    EXPECT_EQ(menu.MenuBlock(1), Crlf(R"(#include <avr/pgmspace.h>
prog_char menu0_label[] PROGMEM = "Item 1";
PROGMEM const char *menu_items[] = {
menu0_label  };

void MenuEntry1()
{
Tidewarden.DisplayMenuEntry("Item 1");

}

)"));
}

TEST(CustomMenuBlock, SixDefaultEntries) {
    const CustomMenu menu;
    EXPECT_EQ(menu.MenuBlock(6), Crlf(kSixEntryMenu));
}

// Labels and code go in as typed: quotes, format directives, long labels,
// bare LF and code without a final line end are not touched.
TEST(CustomMenuBlock, NineEntriesWithTypedText) {
    // The four typed entries differ in how their code ends. Entry 0 ends with CR LF and so gets a
    // blank line before the brace; entry 1 has no line end and gets none; entry 3 has no code and
    // leaves one blank line. The percent directives in entry 2 must come out as plain text.
    CustomMenu menu;
    menu.SetEntry(0, "Feeding", Crlf("Tidewarden.FeedingModeStart();\n"));
    menu.SetEntry(1, "Water Change", "Tidewarden.WaterChangeModeStart();");
    menu.SetEntry(2, "Say \"hi\" %s %d %n", "printf(\"%s\\n\");\nx++;");
    menu.SetEntry(3, "A label well over twenty characters", "");
    // The third entry's bare LF stays as typed.
    const std::string expected = Crlf(R"(#include <avr/pgmspace.h>
prog_char menu0_label[] PROGMEM = "Feeding";
prog_char menu1_label[] PROGMEM = "Water Change";
prog_char menu2_label[] PROGMEM = "Say "hi" %s %d %n";
prog_char menu3_label[] PROGMEM = "A label well over twenty characters";
prog_char menu4_label[] PROGMEM = "Item 5";
prog_char menu5_label[] PROGMEM = "Item 6";
prog_char menu6_label[] PROGMEM = "Item 7";
prog_char menu7_label[] PROGMEM = "Item 8";
prog_char menu8_label[] PROGMEM = "Item 9";
PROGMEM const char *menu_items[] = {
menu0_label, menu1_label, menu2_label, menu3_label, menu4_label, menu5_label, menu6_label, menu7_label, menu8_label  };

void MenuEntry1()
{
Tidewarden.FeedingModeStart();

}
void MenuEntry2()
{
Tidewarden.WaterChangeModeStart();
}
void MenuEntry3()
{
)") + "printf(\"%s\\n\");\n" + Crlf(R"(x++;
}
void MenuEntry4()
{

}
void MenuEntry5()
{
Tidewarden.DisplayMenuEntry("Item 5");

}
void MenuEntry6()
{
Tidewarden.DisplayMenuEntry("Item 6");

}
void MenuEntry7()
{
Tidewarden.DisplayMenuEntry("Item 7");

}
void MenuEntry8()
{
Tidewarden.DisplayMenuEntry("Item 8");

}
void MenuEntry9()
{
Tidewarden.DisplayMenuEntry("Item 9");

}

)");
    EXPECT_EQ(menu.MenuBlock(9), expected);
}

// A count from a damaged store never reads past the nine entries.
TEST(CustomMenuBlock, CountOutsideOneToNineIsBounded) {
    // Counts below 1 give a block with an empty table and no functions, and counts above 9 give
    // the same block as 9.
    const CustomMenu menu;
    const std::string empty = Crlf(R"(#include <avr/pgmspace.h>
PROGMEM const char *menu_items[] = {
};


)");
    EXPECT_EQ(menu.MenuBlock(0), empty);
    EXPECT_EQ(menu.MenuBlock(-4), empty);
    EXPECT_EQ(menu.MenuBlock(10), menu.MenuBlock(9));
    EXPECT_EQ(menu.MenuBlock(1000000), menu.MenuBlock(9));
}

// The percent sign in the label shows that the text is not taken as a format string on its way
// into the file. Finish comes before the file is read back, so the comparison is made on the
// completed output.
TEST(CustomMenuBlock, WrittenIntoTheFileAsIs) {
    TestServices t;
    CustomMenu menu;
    menu.SetEntry(0, "50% \"off\"", "wdt_reset();");
    GeneratedFile file(t.clock, t.files);
    file.StartNamed(t.root.path(), "menu.ino");
    menu.WriteMenuBlock(file, 2);
    file.Finish();
    EXPECT_EQ(ReadFile(file.path()), Crlf(R"(#include <avr/pgmspace.h>
prog_char menu0_label[] PROGMEM = "50% "off"";
prog_char menu1_label[] PROGMEM = "Item 2";
PROGMEM const char *menu_items[] = {
menu0_label, menu1_label  };

void MenuEntry1()
{
wdt_reset();
}
void MenuEntry2()
{
Tidewarden.DisplayMenuEntry("Item 2");

}

)"));
}

}  // namespace
