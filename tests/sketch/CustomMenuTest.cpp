#include "sketch/CustomMenu.h"

#include <gtest/gtest.h>

#include "features/FeatureSet.h"
#include "shell/GeneratedFile.h"
#include "support/CrlfText.h"
#include "support/FixedClock.h"
#include "support/TempDir.h"

namespace {

const std::string kLightsOn = Crlf(R"(Tidewarden.Relay.RelayMaskOn = Tidewarden.LightsOnPorts;
#ifdef RelayExp
for ( byte i = 0; i < MAX_RELAY_EXPANSION_MODULES; i++ )
{
    Tidewarden.Relay.RelayMaskOnE[i] = Tidewarden.LightsOnPortsE[i];
}
#endif  // RelayExp
Tidewarden.Relay.Write();
)");

const std::string kLightsOff = Crlf(R"(Tidewarden.Relay.RelayMaskOn = 0;
#ifdef RelayExp
for ( byte i = 0; i < MAX_RELAY_EXPANSION_MODULES; i++ )
{
    Tidewarden.Relay.RelayMaskOnE[i] = 0;
}
#endif  // RelayExp
Tidewarden.Relay.Write();
)");

TEST(CustomMenu, StartsWithTheDefaultEntries) {
    const CustomMenu menu;
    for (int i = 0; i < CustomMenu::kEntryCount; ++i) {
        const std::string label = "Item " + std::to_string(i + 1);
        EXPECT_EQ(menu.entry(i).label, label);
        EXPECT_EQ(menu.entry(i).code, "Tidewarden.DisplayMenuEntry(\"" + label + "\");\r\n");
    }
}

TEST(CustomMenu, SnippetsByIdAndNotFoundOtherwise) {
    const struct {
        int id;
        std::string snippet;
    } cases[] = {
        {3000, "Tidewarden.DisplayVersion();\r\n"},
        {3001, "Tidewarden.FeedingModeStart();\r\n"},
        {3002, "Tidewarden.WaterChangeModeStart();\r\n"},
        {3003, "Tidewarden.ATOClear();\r\n"},
        {3004, "Tidewarden.OverheatClear();\r\n"},
        {3005, "Tidewarden.DisplayMenuEntry(\"TEXT\");\r\n"},
        {3006, "Tidewarden.SetupCalibratePH();\r\nTidewarden.DisplayedMenu = ALT_SCREEN_MODE;\r\n"},
        {3007,
         "Tidewarden.SetupCalibrateSalinity();\r\nTidewarden.DisplayedMenu = ALT_SCREEN_MODE;\r\n"},
        {3008, "Tidewarden.SetupDateTime();\r\nTidewarden.DisplayedMenu = ALT_SCREEN_MODE;\r\n"},
        {3009, kLightsOn},
        {3010, kLightsOff},
        {3011, "wdt_reset();\r\n"},
        {2999, "// Not found\r\n"},
        {3012, "// Not found\r\n"},
        {0, "// Not found\r\n"},
        {-3000, "// Not found\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CustomMenu::Snippet(c.id), c.snippet) << c.id;
    }
}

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

TEST(CustomMenu, ResetEntriesRestoresTheDefaults) {
    CustomMenu menu;
    menu.SetEntry(3, "Mine", "");
    menu.ResetEntries();
    EXPECT_EQ(menu.entry(3).label, "Item 4");
    EXPECT_EQ(menu.entry(3).code, "Tidewarden.DisplayMenuEntry(\"Item 4\");\r\n");
}

// The labels the simple menu gives for the three optional features.
TEST(CustomMenu, LoadSimpleFillsByTheThreeFeatures) {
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
    for (const auto& c : cases) {
        FeatureSet features;
        features.Set(Feature::SALINITYEXPANSION, c.salinity);
        features.Set(Feature::DateTimeSetup, c.dateTime);
        features.Set(Feature::VersionMenu, c.version);
        CustomMenu menu;
        menu.SetEntry(7, "Left over", "old();");
        std::vector<std::string> labels = fixed;
        labels.insert(labels.end(), c.extra.begin(), c.extra.end());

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

TEST(CustomMenu, LoadSimpleCodes) {
    FeatureSet features;
    features.Set(Feature::SALINITYEXPANSION, true);
    features.Set(Feature::DateTimeSetup, true);
    features.Set(Feature::VersionMenu, true);
    CustomMenu menu;
    ASSERT_EQ(menu.LoadSimple(features), 8);
    const std::string alt = "Tidewarden.DisplayedMenu = ALT_SCREEN_MODE;\r\n";
    EXPECT_EQ(menu.entry(0).code, "Tidewarden.FeedingModeStart();\r\n");
    EXPECT_EQ(menu.entry(1).code, "Tidewarden.WaterChangeModeStart();\r\n");
    EXPECT_EQ(menu.entry(2).code,
              "Tidewarden.ATOClear();\r\nTidewarden.DisplayMenuEntry(\"Clear ATO Timeout\");");
    EXPECT_EQ(menu.entry(3).code,
              "Tidewarden.OverheatClear();\r\nTidewarden.DisplayMenuEntry(\"Clear Overheat\");");
    EXPECT_EQ(menu.entry(4).code, "Tidewarden.SetupCalibratePH();\r\n" + alt);
    EXPECT_EQ(menu.entry(5).code, "Tidewarden.SetupCalibrateSalinity();\r\n" + alt);
    EXPECT_EQ(menu.entry(6).code, "Tidewarden.SetupDateTime();\r\n" + alt);
    EXPECT_EQ(menu.entry(7).code, "Tidewarden.DisplayVersion();\r\n");
}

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
    EXPECT_EQ(menu.MenuBlock(6), Crlf(R"(#include <avr/pgmspace.h>
prog_char menu0_label[] PROGMEM = "Item 1";
prog_char menu1_label[] PROGMEM = "Item 2";
prog_char menu2_label[] PROGMEM = "Item 3";
prog_char menu3_label[] PROGMEM = "Item 4";
prog_char menu4_label[] PROGMEM = "Item 5";
prog_char menu5_label[] PROGMEM = "Item 6";
PROGMEM const char *menu_items[] = {
menu0_label, menu1_label, menu2_label, menu3_label, menu4_label, menu5_label  };

void MenuEntry1()
{
Tidewarden.DisplayMenuEntry("Item 1");

}
void MenuEntry2()
{
Tidewarden.DisplayMenuEntry("Item 2");

}
void MenuEntry3()
{
Tidewarden.DisplayMenuEntry("Item 3");

}
void MenuEntry4()
{
Tidewarden.DisplayMenuEntry("Item 4");

}
void MenuEntry5()
{
Tidewarden.DisplayMenuEntry("Item 5");

}
void MenuEntry6()
{
Tidewarden.DisplayMenuEntry("Item 6");

}

)"));
}

// Labels and code go in as typed: quotes, format directives, long labels,
// bare LF and code without a final line end are not touched.
TEST(CustomMenuBlock, NineEntriesWithTypedText) {
    CustomMenu menu;
    menu.SetEntry(0, "Feeding", "Tidewarden.FeedingModeStart();\r\n");
    menu.SetEntry(1, "Water Change", "Tidewarden.WaterChangeModeStart();");
    menu.SetEntry(2, "Say \"hi\" %s %d %n", "printf(\"%s\\n\");\nx++;");
    menu.SetEntry(3, "A label well over twenty characters", "");
    std::string expected = Crlf(R"(#include <avr/pgmspace.h>
prog_char menu0_label[] PROGMEM = "Feeding";
prog_char menu1_label[] PROGMEM = "Water Change";
)");
    expected += "prog_char menu2_label[] PROGMEM = \"Say \"hi\" %s %d %n\";\r\n";
    expected += Crlf(R"(prog_char menu3_label[] PROGMEM = "A label well over twenty characters";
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
)");
    expected += "printf(\"%s\\n\");\nx++;\r\n}\r\n";
    expected += Crlf(R"(void MenuEntry4()
{

}
)");
    for (int i = 5; i <= 9; ++i) {
        const std::string n = std::to_string(i);
        expected += "void MenuEntry" + n + "()\r\n{\r\nTidewarden.DisplayMenuEntry(\"Item " + n +
                    "\");\r\n\r\n}\r\n";
    }
    expected += "\r\n";
    EXPECT_EQ(menu.MenuBlock(9), expected);
}

// A count from a damaged store never reads past the nine entries.
TEST(CustomMenuBlock, CountOutsideOneToNineIsBounded) {
    const CustomMenu menu;
    const std::string empty =
        "#include <avr/pgmspace.h>\r\nPROGMEM const char *menu_items[] = {\r\n};\r\n\r\n\r\n";
    EXPECT_EQ(menu.MenuBlock(0), empty);
    EXPECT_EQ(menu.MenuBlock(-4), empty);
    EXPECT_EQ(menu.MenuBlock(10), menu.MenuBlock(9));
    EXPECT_EQ(menu.MenuBlock(1000000), menu.MenuBlock(9));
}

TEST(CustomMenuBlock, WrittenIntoTheFileAsIs) {
    TempDir folder;
    FixedClock clock(2012, 1, 29, 14, 5);
    CustomMenu menu;
    menu.SetEntry(0, "50% \"off\"", "wdt_reset();");
    GeneratedFile file(clock);
    file.StartNamed(folder.path(), "menu.ino");
    menu.WriteMenuBlock(file, 2);
    file.Finish();
    EXPECT_EQ(ReadFile(file.path()), menu.MenuBlock(2));
}

}  // namespace
