// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/FeatureCatalogue.h"

namespace {

// Holds the constant table of the library's optional features and answers lookups in it by number
// and by define name. The table is built at compile time and its texts are views of string
// literals, so rows and texts stay valid for the whole run. Position carries meaning: the row of
// number n sits at index n - 1, and FindFeature indexes on that without searching. FeatureNumberOf
// goes the other way, searching the names and returning the number stored in the row. The Feature
// enumerators carry the same numbers, so rows and enumerators have to change together.
constexpr std::string_view kScreen = "Screen Options";
// The table refers to its groups through these constants, so changing a text here renames that
// group for all its rows at once. The relay-derived rows hold an empty string instead of one of
// them.
constexpr std::string_view kSetup = "Setup Menus";
constexpr std::string_view kTop = "Features";
constexpr std::string_view kMenu = "Menu System";
constexpr std::string_view kExpansion = "Expansion Modules";
constexpr std::string_view kFonts = "Alternate Fonts";

// Rows must stay in number order without gaps, which is why even those with empty labels have a
// place: without row 3, FindFeature(5) would return the row of DateTimeSetup. A new feature takes
// the next number at the end, together with a new enumerator and a higher kFeatureCount; surplus
// rows do not compile, while a missing one would leave a last row with number 0 and empty texts.
// The define name is also the key in the settings and the word matched in a header, so respelling
// it cuts the feature off from values already stored under the old name.
constexpr std::array<FeatureEntry, kFeatureCount> kCatalogue{{
    {1, "DisplayImages", "Display Images", kScreen, true,
     "Draws the graphics on the controller's screens. Turning this feature off saves sketch "
     "size and memory: no graphics are drawn, and the water change and feeding modes show "
     "text-only screens.\n\nApproximately 346 bytes to have this feature."},
    {2, "SetupExtras", "Setup Extras", kSetup, false,
     "Adds setup screens for the Feeding Mode timer and the LCD shutoff timer. The default "
     "values are fine for most users.\n\nApproximately 362 bytes to have this feature."},
    {3, "DosingPumpSetup", "", "", false, ""},
    {4, "WavemakerSetup", "", "", false, ""},
    {5, "OverheatSetup", "Overheat Setup", kSetup, false,
     "Adds a menu entry to change the overheat temperature. The default is 150.0F; reaching "
     "it shuts all lights off. Without this entry the value is hard-coded in the "
     "ShowInterface function.\n\nApproximately 156 bytes to have this feature."},
    {6, "DateTimeSetup", "Date / Time Setup", kSetup, true,
     "Adds the Date / Time Setup menu entry. The alternative is the SetTime function in the "
     "sketch; the controller reverts to the time it sets for as long as that call is in the "
     "code.\n\nApproximately 1984 bytes to have this feature."},
    {7, "VersionMenu", "Version Menu", kScreen, true,
     "Selecting this feature will display a Version menu entry to see what version of the "
     "software is on the controller.\n\nApproximately 144 bytes to have this feature."},
    {8, "ATOSetup", "", "", false, ""},
    {9, "MetalHalideSetup", "", "", false, ""},
    {10, "DirectTempSensor", "Direct Temp Sensor", kTop, true,
     "When this feature is on, a new temperature reading is accepted only if it differs from "
     "the current value by less than MAX_TEMP_SWING (50, that is 5.0 F, set in "
     "Tidewarden_Globals.h) or the temperature is 0.\n\nWhen it is off, every reading is "
     "accepted without a sanity check."},
    {11, "DisplayLEDPWM", "Display LED PWM", kScreen, true,
     "Shows the LED PWM items: DP and AP on the main screen, and the LED PWM Setup "
     "screen.\n\nApproximately 720 bytes to have this feature."},
    {12, "wifi", "Wifi", kTop, true,
     "Sets up the controller's built-in web server for the wifi module. This makes the sketch "
     "larger and may force other features off. It is needed by all the communication apps: "
     "the Android and iPhone/iPad apps, the desktop client application, the Portal and the "
     "Status app."},
    {13, "SingleATOSetup", "", "", false, ""},
    {14, "StandardLightSetup", "", "", false, ""},
    {15, "RemoveAllLights", "Remove All Lights", kScreen, false,
     "This feature will remove all lighting functionality from the controller.  It is the "
     "equivalent to disabling MetalHalideSetup, StandardLightSetup, and DisplayLEDPWM.  This "
     "will OVERRIDE any of these features.\r\n\r\nSo use caution when enabling this feature."},
    {16, "SaveRelayState", "Save Relay State", kTop, false,
     "When this feature is on, the controller remembers which ports were off when Feeding "
     "Mode or Water Change Mode was entered, and restores them when the mode ends.\n\nWhen it "
     "is off, the specified ports are always switched off and back on."},
    {17, "RelayExp", "Expansion Relays", kExpansion, false,
     "Enables up to 8 expansion relay modules. Their ports are named BoxX_PortY (for example "
     "Box1_Port1 or Box1_Port5) and must be used by editing the sketch by hand.\n\n"
     "Approximately 530 bytes are needed for this feature."},
    {18, "DosingPumpIntervalSetup", "Dosing Repeat Setup", kSetup, false,
     "Adds the Repeat Dosing setup screen: a pump runs for its duration every N minutes all "
     "day, counted from midnight. This OVERRIDES the standard dosing pump setup.\n\n"
     "Approximately 368 bytes to have this feature."},
    {19, "WDT", "Watchdog Timer", kTop, false,
     "Enables the watchdog timer. It needs version 4 of the optiboot bootloader, which the "
     "controller checks at initialisation before it enables the watchdog. The sketch must "
     "reset the watchdog periodically, or the controller reboots.\n\nApproximately 82 bytes "
     "to have Watchdog Enabled (WDT)."},
    {20, "CUSTOM_MENU", "Custom Menu", kMenu, false,
     "The menu is defined in the sketch, with at most 9 entries (the custom menu entry "
     "count). The generated sketch contains the menu table and one function per entry for "
     "you to fill in."},
    {21, "SIMPLE_MENU", "Simple Menu", kMenu, true,
     "A reduced menu holding only Feeding Mode, Water Change Mode, ATO Clear, Overheat Clear, "
     "PH Calibration, Date / Time Setup (removable) and Version Menu (removable).\n\n"
     "Approximately 4566 bytes removed when using the Simplified Menu"},
    {22, "PWMEXPANSION", "PWM", kExpansion, false,
     "Enables the PWM Expansion Device. It adds a menu entry shown as 'PWM ->' with the "
     "presets Slow Cloud, Fast Cloud, T-storm 1, T-storm 2, 0%, 50%, 100% and Custom.\n\n"
     "This will not work with Simple or Custom Menu.\n\nApproximately 630 bytes to have this "
     "feature"},
    {23, "CUSTOM_MAIN", "Custom Main Screen", kScreen, false,
     "Uses a custom main screen with the complete menu system. The sketch must then define "
     "void DrawCustomMain() and void DrawCustomGraph(); otherwise the default main screen is "
     "shown."},
    {24, "COLORS_PDE", "Custom Colors", kScreen, false,
     "This will enable the ability to customize the colors on your controller.  You will "
     "have to edit the file Tidewarden_CustomColors.h to change the colors.  The colors "
     "available are listed in the Tidewarden_Colors.h file."},
    {25, "ENABLE_ATO_LOGGING", "ATO Logging", kTop, false,
     "Logs ATO events to the controller's internal memory so that another application can "
     "query them, catching the events between logging intervals. This is useful only "
     "together with wifi: the values must be queried by an application or shown by your own "
     "home screen."},
    {26, "ENABLE_EXCEED_FLAGS", "Exceed Flagging", kTop, false,
     "Records in internal memory which event (the overheat temperature or an ATO timeout) "
     "turned the red LED on, and clears it when that event is cleared. A custom main screen "
     "is needed to display it.\n\nApproximately 68 bytes to enable the storing of the "
     "exceeded flags (not counting displaying them on the screen)"},
    {27, "SALINITYEXPANSION", "Salinity", kExpansion, false,
     "Enable if you have a Salinity Module that you would like to use.  You will want to use "
     "a custom main screen as well to display the Salinity values for you.\n\nApproximately "
     "208 bytes to enable this feature"},
    {28, "RFEXPANSION", "RF", kExpansion, false,
     "Enables the RF module for Vortech pumps with ES wireless drivers. The pumps follow "
     "Feeding Mode automatically and can follow the lighting schedule into Night mode, and "
     "every ES driver mode can be emulated.\n\nApproximately 346 bytes to enable this "
     "feature"},
    {29, "ORPEXPANSION", "ORP", kExpansion, false,
     "ORP Expansion module\n\nEnable if you have the ORP module"},
    {30, "IOEXPANSION", "I/O", kExpansion, false,
     "IO Expansion hub\n\nEnable to use the Expansion hub."},
    {31, "AI_LED", "AI LED", kExpansion, false,
     "This features the ability to control the Aqua Illumination LED's.\n\nApproximately 382 "
     "bytes to enable this feature"},
    {32, "FONT_8x8", "Font 8x8", kFonts, false, "Entire Font 8x8 size"},
    {33, "FONT_8x16", "Font 8x16", kFonts, false, "Entire Font 8x16 size"},
    {34, "FONT_12x16", "Font 12x16", kFonts, false, "Entire Font 12x16 size"},
    {35, "NUMBERS_8x8", "Numbers 8x8", kFonts, false, "Numbers ONLY (0-9 / .) 8x8 size"},
    {36, "NUMBERS_8x16", "Numbers 8x16", kFonts, false, "Numbers ONLY (0-9 / .) 8x16 size"},
    {37, "NUMBERS_12x16", "Numbers 12x16", kFonts, false, "Numbers ONLY (0-9 / .) 12x16 size"},
    {38, "NUMBERS_16x16", "Numbers 16x16", kFonts, false, "Numbers ONLY (0-9 / .) 16x16 size"},
    {39, "CUSTOM_VARIABLES", "Custom Variables", kTop, false,
     "Up to 8 custom variables that are sent to the Portal for monitoring and event "
     "triggering. Set them anywhere in the loop as Tidewarden.CustomVar[X]=VALUE; with X from "
     "0 to 7 and VALUE from 0 to 255."},
}};

}  // namespace

// Hands out the table itself by reference, so callers walk it without a copy and may keep pointers
// to its rows. The order of the walk shows in the results: FeatureSet::BuildDefineList emits its
// lines in the order of these rows.
const std::array<FeatureEntry, kFeatureCount>& FeatureCatalogue() {
    return kCatalogue;
}

// Number 1 gives index 0 (DisplayImages) and number 39 gives index 38 (CUSTOM_VARIABLES). The
// pointer leads to the shared constant row, so the caller does not own it, and has to test it
// before use unless the number is known to be in range.
const FeatureEntry* FindFeature(int number) {
    // The range test has to come before the index is formed: 0 would become -1 and then a huge
    // std::size_t, and 40 would give index 39, one past the last row. FeatureSet also relies on
    // the nullptr answer as the range check for its own array of flags, which is indexed the same
    // way.
    if (number < 1 || number > kFeatureCount) {
        return nullptr;
    }
    return &kCatalogue[static_cast<std::size_t>(number - 1)];
}

// Walks the rows from the first and stops at a match. The define names are all different, so at
// most one row can match and the order of the walk does not affect the answer.
int FeatureNumberOf(std::string_view defineName) {
    for (const FeatureEntry& entry : kCatalogue) {
        // Whole names are compared, and case counts: "WDT" gives 19, while "wdt" and "WDT_FORCE"
        // give 0. For the same reason "PWMExpansion" does not find row 22, PWMEXPANSION, and
        // FeatureSet::ApplyDefine maps that spelling itself.
        if (entry.defineName == defineName) {
            return entry.number;
        }
    }
    // Numbers start at 1, so 0 is free to mean no match. It can be passed on without a test:
    // FindFeature(0) is nullptr, FeatureSet::Flag(0) is 0, and so FeatureSet::IsOn with an unknown
    // name answers false.
    return 0;
}
