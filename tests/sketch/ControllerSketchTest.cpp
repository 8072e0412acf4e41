// SPDX-License-Identifier: GPL-3.0-or-later
#include "sketch/ControllerSketch.h"

#include <vector>

#include <gtest/gtest.h>

#include "credentials/PortalCredentials.h"
#include "credentials/WifiCredentials.h"
#include "features/FeatureSet.h"
#include "sketch/ControllerOptions.h"
#include "sketch/CustomMenu.h"
#include "sketch/RelayConfig.h"
#include "support/CrlfText.h"
#include "support/CustomMenuText.h"
#include "support/ExpectedText.h"
#include "support/FeaturesHeaderText.h"
#include "support/TestServices.h"
#include "support/TextEdit.h"

namespace {

// Pieces of the default sketch, and what the cases put in their place; all
// written with LF, as the expected files are.
const std::string kDefaultPorts = R"(    Tidewarden.StandardATO(Port1);
    Tidewarden.StandardLights(Port2);
    Tidewarden.MHLights(Port3);
    Tidewarden.StandardFan(Port4);
    Tidewarden.Wavemaker1(Port5);
    Tidewarden.Wavemaker2(Port6);
    Tidewarden.StandardHeater(Port7);
)";
// The raw text starts with a newline, so the blank line above the comment belongs to this piece. A
// case that replaces the piece therefore also decides whether that blank line stays.
const std::string kAlwaysOnPort8 = R"(
    // Ports that are always on
    Tidewarden.Relay.On(Port8);
)";
// Used as an anchor: a case replaces the line with itself plus new text, which puts the new setup
// code right after it. In the default sketch kAlwaysOnPort8 follows directly, so the two can be
// joined into one search text.
const std::string kInitLine = "    Tidewarden.Init();  //Initialize controller\n";
// Includes the blank line after the marker, so generated functions appended to this piece start
// below that blank line.
const std::string kGlobalsEnd = "////// Place global variable code above here\n\n";
const std::string kCustomCodeEnd = "    ////// Place your custom code above here\n";
// The portal cases expect these lines between the custom code marker and the portal call. The
// first line has its indent right after the opening parenthesis, so the piece has no leading
// newline.
const std::string kPortalComments = R"(    // This sends all the data to the portal
    // Do not add any custom code that changes any relay status after this line
    // The only code after this line should be the ShowInterface function
)";

// The custom menu code of nine entries, the ninth with its own label and code.
const std::string kNineEntryMenu = Edited(
    kSixEntryMenu, {{R"(prog_char menu5_label[] PROGMEM = "Item 6";
)",
                     R"(prog_char menu5_label[] PROGMEM = "Item 6";
prog_char menu6_label[] PROGMEM = "Item 7";
prog_char menu7_label[] PROGMEM = "Item 8";
prog_char menu8_label[] PROGMEM = "A "quoted" %s label longer than twenty";
)"},
                    {"menu5_label  };", "menu5_label, menu6_label, menu7_label, menu8_label  };"},
                    {R"(void MenuEntry6()
{
Tidewarden.DisplayMenuEntry("Item 6");

}
)",
                     R"(void MenuEntry6()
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
wdt_reset();
}
)"}});

// The custom menu code of the first default entry.
const std::string kOneEntryMenu = R"(#include <avr/pgmspace.h>
prog_char menu0_label[] PROGMEM = "Item 1";
PROGMEM const char *menu_items[] = {
menu0_label  };

void MenuEntry1()
{
Tidewarden.DisplayMenuEntry("Item 1");

}

)";

// Writes the sketch at 29 March 2012 01:34 from the inputs as the case set them.
class ControllerSketchTest : public ::testing::Test, protected TestServices {
protected:
    // Returns the result unchecked, so that a case which expects a failure can call it directly.
    // Cases that expect success go through Write.
    WrittenFile WriteSketch(LibraryGeneration generation) {
        // The inputs are gathered anew on each call, so a case can change a setting between two
        // calls and see the second sketch follow it. The order of the values has to match the
        // members of ControllerSketchInputs.
        const ControllerSketchInputs inputs{features,
                                            relay,
                                            options,
                                            menu,
                                            wifi,
                                            portal,
                                            LibraryVersion{LibraryChoice::Autodetect, generation}};
        return WriteControllerSketch(inputs, arduino.paths.SketchbookFolder, clock, prompter,
                                     files);
    }

    // The sketch's bytes.
    std::string Write(LibraryGeneration generation) {
        const WrittenFile file = WriteSketch(generation);
        // EXPECT is used because gtest's ASSERT macros return without a value and so can't stand
        // in a function that returns a string.
        EXPECT_TRUE(file.written);
        // Kept for cases that check the name after the call, since the return value holds just the
        // bytes.
        started = file.name;
        // A successful write must not show the user a message. This also means that a case can't
        // call Write after something has already been shown.
        EXPECT_TRUE(prompter.shown().empty());
        return ReadFile(started.path);
    }

    // Both generations: the default sketch with these edits.
    void ExpectSketches(const std::vector<Edit>& edits09, const std::vector<Edit>& edits08) {
        // The edits are made while the text still has LF and the result is then turned into CRLF,
        // the form the sketch is written in. Search texts and replacements must therefore use LF,
        // or they won't match.
        EXPECT_EQ(Write(LibraryGeneration::V09x), Crlf(Edited(default09x, edits09)));
        EXPECT_EQ(Write(LibraryGeneration::V08x), Crlf(Edited(default08x, edits08)));
    }
    // For changes that read the same in both generations. A case whose lines differ between them
    // passes two lists.
    void ExpectSketches(const std::vector<Edit>& edits) { ExpectSketches(edits, edits); }

    // The sketches of the default settings, with each library generation.
    const std::string default09x = ExpectedText("controller/TW_032912_0134.ino");
    // Like the member above, this holds LF text without edits. It is the base for the 0.8x
    // expectation, so each case states just its difference from the default sketch.
    const std::string default08x = ExpectedText("controller/TW_032912_0134.pde");

    // gtest builds a new fixture for each test, so these settings start from their
    // default-constructed state and changes don't leak into the next case. The two default texts
    // hold the sketches expected for exactly that state.
    FeatureSet features;
    RelayConfig relay;
    ControllerOptions options;
    CustomMenu menu;
    WifiCredentials wifi;
    PortalCredentials portal;
    // Set by Write and not by WriteSketch. After ExpectSketches it names the 0.8x sketch, as that
    // one is written last.
    SketchName started;
};

TEST_F(ControllerSketchTest, DefaultsGiveTheWorkedExample) {
    // Write must run before the checks on started, which then describe this sketch: folder and
    // file share the base name, and the extension follows the generation.
    EXPECT_EQ(Write(LibraryGeneration::V09x), Crlf(default09x));
    EXPECT_EQ(started.baseName, "TW_032912_0134");
    EXPECT_EQ(started.extension, ".ino");
    EXPECT_EQ(started.path, InSketchbook("TW_032912_0134/TW_032912_0134.ino"));
    // The second write replaces started, so the checks below see .pde with the same base name, as
    // the clock still gives 01:34.
    EXPECT_EQ(Write(LibraryGeneration::V08x), Crlf(default08x));
    EXPECT_EQ(started.extension, ".pde");
    EXPECT_EQ(started.path, InSketchbook("TW_032912_0134/TW_032912_0134.pde"));
}

TEST_F(ControllerSketchTest, AllPortsAlwaysOnAreSwitchedOnInSetupAndLeaveLoopEmpty) {
    // Ports are numbered from 1 here, not from 0.
    for (int port = 1; port <= 8; ++port) {
        relay.SetDevice(port, RelayDevice::AlwaysOn);
    }
    // An always-on port moves from loop to setup: ports 1 to 7 join port 8 in the setup block in
    // ascending order, and their device calls vanish from loop.
    ExpectSketches({{kAlwaysOnPort8, R"(
    // Ports that are always on
    Tidewarden.Relay.On(Port1);
    Tidewarden.Relay.On(Port2);
    Tidewarden.Relay.On(Port3);
    Tidewarden.Relay.On(Port4);
    Tidewarden.Relay.On(Port5);
    Tidewarden.Relay.On(Port6);
    Tidewarden.Relay.On(Port7);
    Tidewarden.Relay.On(Port8);
)"},
                    {kDefaultPorts, ""}});
}

TEST_F(ControllerSketchTest, NoAlwaysOnPortWritesNoAlwaysOnComment) {
    relay.SetDevice(8, RelayDevice::NotUsed);
    // The replacement is a lone newline, because the heading and its port lines go while the blank
    // line after the Init call stays.
    ExpectSketches({{kAlwaysOnPort8, "\n"}});
}

TEST_F(ControllerSketchTest, DelayedPortGetsItsDelayAsStored) {
    relay.SetDevice(4, RelayDevice::DelayOn);
    relay.SetDelay(4, 12);
    relay.SetDevice(6, RelayDevice::DelayOn);
    // A negative delay and the largest 32-bit signed value must both reach the sketch unchanged,
    // which shows that the writer neither clamps nor rejects them.
    relay.SetDelay(6, -3);
    relay.SetDevice(7, RelayDevice::DelayOn);
    relay.SetDelay(7, 2147483647);
    // Port 5 keeps its Wavemaker1 call between the changed ports, so port 4 needs one edit and the
    // adjoining ports 6 and 7 share another.
    ExpectSketches(
        {{"    Tidewarden.StandardFan(Port4);\n", "    Tidewarden.Relay.DelayedOn(Port4, 12);\n"},
         {R"(    Tidewarden.Wavemaker2(Port6);
    Tidewarden.StandardHeater(Port7);
)",
          R"(    Tidewarden.Relay.DelayedOn(Port6, -3);
    Tidewarden.Relay.DelayedOn(Port7, 2147483647);
)"}});
}

TEST_F(ControllerSketchTest, DosingPumpsUseTheRepeatNamesWithIntervalSetup) {
    relay.SetDevice(6, RelayDevice::DosingPump1);
    relay.SetDevice(7, RelayDevice::DosingPump2);
    // Held in a variable because the second expectation looks for the same default lines through
    // plain.from and puts other calls in their place.
    const Edit plain{R"(    Tidewarden.Wavemaker2(Port6);
    Tidewarden.StandardHeater(Port7);
)",
                     R"(    Tidewarden.DosingPump1(Port6);
    Tidewarden.DosingPump2(Port7);
)"};
    ExpectSketches({plain});

    // The feature acts in two places at once: it adds its own define, which comes between wifi and
    // SIMPLE_MENU, and it switches both pump calls to their Repeat names.
    features.Set(Feature::DosingPumpIntervalSetup, true);
    ExpectSketches({{"#define wifi\n", "#define wifi\n#define DosingPumpIntervalSetup\n"},
                    {plain.from, R"(    Tidewarden.DosingPumpRepeat1(Port6);
    Tidewarden.DosingPumpRepeat2(Port7);
)"}});
}

TEST_F(ControllerSketchTest, DeviceCodeOutsideTheTableIsSkipped) {
    // One code lies above the table and one below it, so both ends of the lookup are exercised.
    // Ports 2 and 3 get no line at all, while the calls for ports 1 and 4 close up around the gap.
    relay.SetDevice(2, static_cast<RelayDevice>(999));
    relay.SetDevice(3, static_cast<RelayDevice>(-1));
    ExpectSketches({{R"(    Tidewarden.StandardLights(Port2);
    Tidewarden.MHLights(Port3);
)",
                     ""}});
}

TEST_F(ControllerSketchTest, ChangedMasksAreWrittenInEachGenerationsForm) {
    // The lowest bit stands for port 1. So 0x03 gives Port1Bit | Port2Bit in 0.9x and B00000011 in
    // 0.8x, and 0x80 gives Port8Bit and B10000000.
    relay.feedingMask = 0x03;
    relay.waterChangeMask = 0xFF;
    // Zero is a changed value too and must be written, as 0 in one form and B00000000 in the
    // other. A writer that took zero to mean "not set" would drop this line.
    relay.overheatMask = 0;
    relay.lightsOnMask = 0x80;
    // The search text spans the Init line and the always-on block because the mask lines belong
    // between them. The leading newline of kAlwaysOnPort8 then supplies the blank line after the
    // last mask.
    ExpectSketches({{kInitLine + kAlwaysOnPort8, kInitLine + R"(
    // Ports toggled in Feeding Mode
    Tidewarden.FeedingModePorts = Port1Bit | Port2Bit;
    // Ports toggled in Water Change Mode
    Tidewarden.WaterChangePorts = Port1Bit | Port2Bit | Port3Bit | Port4Bit | Port5Bit | Port6Bit | Port7Bit | Port8Bit;
    // Ports turned off when Overheat temperature exceeded
    Tidewarden.OverheatShutoffPorts = 0;
    // Ports toggled when Lights On / Off menu entry selected
    Tidewarden.LightsOnPorts = Port8Bit;
)" + kAlwaysOnPort8}},
                   {{kInitLine + kAlwaysOnPort8, kInitLine + R"(
    // Ports toggled in Feeding Mode
    Tidewarden.FeedingModePorts = B00000011;
    // Ports toggled in Water Change Mode
    Tidewarden.WaterChangePorts = B11111111;
    // Ports turned off when Overheat temperature exceeded
    Tidewarden.OverheatShutoffPorts = B00000000;
    // Ports toggled when Lights On / Off menu entry selected
    Tidewarden.LightsOnPorts = B10000000;
)" + kAlwaysOnPort8}});
}

TEST_F(ControllerSketchTest, MaskWithoutAlwaysOnPortsEndsWithoutTheBlankLine) {
    // Giving port 8 a heater has two effects: the always-on block disappears from setup, and a
    // heater call for port 8 follows the one for port 7 in loop.
    relay.SetDevice(8, RelayDevice::Heater);
    // 0xB0 is 10110000 in binary, so bits 4, 5 and 7 are set, which are ports 5, 6 and 8. The
    // other masks keep their defaults and get no lines.
    relay.overheatMask = 0xB0;
    const Edit heaterOnPort8{"    Tidewarden.StandardHeater(Port7);\n",
                             "    Tidewarden.StandardHeater(Port7);\n"
                             "    Tidewarden.StandardHeater(Port8);\n"};
    // The new text takes the place of the always-on block, so one blank line stays above the mask
    // comment and none is added after the mask line.
    ExpectSketches({{kAlwaysOnPort8, R"(
    // Ports turned off when Overheat temperature exceeded
    Tidewarden.OverheatShutoffPorts = Port5Bit | Port6Bit | Port8Bit;
)"},
                    heaterOnPort8},
                   {{kAlwaysOnPort8, R"(
    // Ports turned off when Overheat temperature exceeded
    Tidewarden.OverheatShutoffPorts = B10110000;
)"},
                    heaterOnPort8});
}

TEST_F(ControllerSketchTest, CelsiusIsSetInSetup) {
    options.temperatureUnit = TemperatureUnit::Celsius;
    // The call comes directly after the Init line, without a blank line between them. The string
    // is split in the source, but it is one line in the sketch.
    ExpectSketches({{kInitLine, kInitLine + "    Tidewarden.SetTemperatureUnit(1);  // set to "
                                            "Celsius Temperature\n"}});
}

TEST_F(ControllerSketchTest, PwmSlopeBlockOfEachGeneration) {
    options.pwmSlope = true;
    // Both forms follow the last port call after a blank line. 0.9x has one short call per
    // channel, while 0.8x passes the stored values itself: the same light hours for both channels,
    // then the A values for actinic and the D values for daylight.
    ExpectSketches({{kDefaultPorts, kDefaultPorts + R"(
    // PWMSlope based on Internal Memory values for Standard Lights
    Tidewarden.PWM.ActinicPWMSlope();
    Tidewarden.PWM.DaylightPWMSlope();
)"}},
                   {{kDefaultPorts, kDefaultPorts + R"(
    Tidewarden.PWM.SetActinic(PWMSlope(
        InternalMemory.StdLightsOnHour_read(),
        InternalMemory.StdLightsOnMinute_read(),
        InternalMemory.StdLightsOffHour_read(),
        InternalMemory.StdLightsOffMinute_read(),
        InternalMemory.PWMSlopeStartA_read(),
        InternalMemory.PWMSlopeEndA_read(),
        InternalMemory.PWMSlopeDurationA_read(),
        Tidewarden.PWM.GetActinicValue()
        ));
    Tidewarden.PWM.SetDaylight(PWMSlope(
        InternalMemory.StdLightsOnHour_read(),
        InternalMemory.StdLightsOnMinute_read(),
        InternalMemory.StdLightsOffHour_read(),
        InternalMemory.StdLightsOffMinute_read(),
        InternalMemory.PWMSlopeStartD_read(),
        InternalMemory.PWMSlopeEndD_read(),
        InternalMemory.PWMSlopeDurationD_read(),
        Tidewarden.PWM.GetDaylightValue()
        ));
)"}});
}

TEST_F(ControllerSketchTest, PortalCallByStoredUserNameAndKey) {
    portal = {"reef%s\"er", ""};
    // An empty edit list means that the sketch must equal the default one. A stored user name
    // alone doesn't produce the portal call.
    ExpectSketches({});  // the option is off

    options.portal = true;
    // With an empty key the call has one argument. The %s in the name must come out as it stands,
    // so the name can't be used as a format string.
    ExpectSketches({{kCustomCodeEnd, kCustomCodeEnd + kPortalComments +
                                         "    Tidewarden.Portal(\"reef%s\"er\");\n"}});

    // A key adds the second argument, and the %d in it must survive in the same way.
    portal.key = "k%d3y";
    ExpectSketches({{kCustomCodeEnd, kCustomCodeEnd + kPortalComments +
                                         "    Tidewarden.Portal(\"reef%s\"er\", \"k%d3y\");\n"}});

    // The option is still on and a key is stored, but without a user name neither the call nor its
    // comments are written.
    portal = {"", "k3y"};
    ExpectSketches({});
}

TEST_F(ControllerSketchTest, WifiPasswordIsWrittenEvenWithTheWifiFeatureOff) {
    // Turning the feature off removes its define, yet the authentication call is still expected,
    // because that call depends on the password and not on the feature.
    features.Set(Feature::wifi, false);
    // User name and password are joined with a colon into a single argument, so this pair starts
    // with admin:p.
    wifi = {"admin", "p%s\"w"};
    ExpectSketches({{"#define wifi\n", ""},
                    {kInitLine, kInitLine + R"(    // This password protects your controller
    // Android app, iPhone/iPad app, Portal, Status app will not work if set
    WifiAuthentication("admin:p%s"w");
)"}});

    // The user name stays set, so this shows that an empty password is enough to drop the call and
    // its comments.
    wifi.password.clear();
    ExpectSketches({{"#define wifi\n", ""}});
}

TEST_F(ControllerSketchTest, EveryIncludeOption) {
    for (const Feature feature :
         {Feature::COLORS_PDE, Feature::SALINITYEXPANSION, Feature::RFEXPANSION,
          Feature::ORPEXPANSION, Feature::IOEXPANSION, Feature::AI_LED}) {
        features.Set(feature, true);
    }
    // Both generations write the same define lines, so the edit is shared. The includes differ and
    // are given for each generation below.
    const Edit defines{"#define SIMPLE_MENU\n", R"(#define SIMPLE_MENU
#define COLORS_PDE
#define SALINITYEXPANSION
#define RFEXPANSION
#define ORPEXPANSION
#define IOEXPANSION
#define AI_LED
)"};
    // COLORS_PDE brings two headers, placed after the features header, while the expansion headers
    // follow the memory header. In 0.8x, ORPEXPANSION and IOEXPANSION still get their defines but
    // no include lines.
    ExpectSketches({defines,
                    {"#include <Tidewarden_Features.h>\n", R"(#include <Tidewarden_Features.h>
#include <TW_Colors.h>
#include <TW_CustomColors.h>
)"},
                    {"#include <Memory.h>\n", R"(#include <Memory.h>
#include <Salinity.h>
#include <RF.h>
#include <ORP.h>
#include <IO.h>
#include <AI.h>
)"}},
                   {defines,
                    {"#include <Tidewarden_Features.h>\n", R"(#include <Tidewarden_Features.h>
#include <Tidewarden_Colors.h>
#include <Tidewarden_CustomColors.h>
)"},
                    {"#include <Tidewarden_Memory.h>\n", R"(#include <Tidewarden_Memory.h>
#include <Tidewarden_Salinity.h>
#include <Tidewarden_RF.h>
#include <Tidewarden_AI.h>
)"}});
}

TEST_F(ControllerSketchTest, NoFeatureLeavesTheFeatureCommentEmpty) {
    // Feature numbers run from 1 to kFeatureCount inclusive, so starting at 0 or stopping one
    // short would miss the range.
    for (int number = 1; number <= kFeatureCount; ++number) {
        features.SetFlag(number, 0);
    }
    ExpectSketches({{std::string(kDefaultFeatureDefines), ""}});
}

// The custom main screen functions.
const std::string kCustomMainBlock = R"(void DrawCustomMain()
{
    // the graph is drawn/updated when we exit the main menu &
    // when the parameters are saved
    Tidewarden.LCD.DrawDate(6, 112);
    pingSerial();
#if defined DisplayLEDPWM && ! defined RemoveAllLights
    Tidewarden.LCD.DrawMonitor(15, 60, Tidewarden.Params,
    Tidewarden.PWM.GetDaylightValue(), Tidewarden.PWM.GetActinicValue());
#else // defined DisplayLEDPWM && ! defined RemoveAllLights
    Tidewarden.LCD.DrawMonitor(15, 60, Tidewarden.Params);
#endif // defined DisplayLEDPWM && ! defined RemoveAllLights
    pingSerial();
    byte TempRelay = Tidewarden.Relay.RelayData;
    TempRelay &= Tidewarden.Relay.RelayMaskOff;
    TempRelay |= Tidewarden.Relay.RelayMaskOn;
    Tidewarden.LCD.DrawOutletBox(12, 93, TempRelay);
}

void DrawCustomGraph()
{
    Tidewarden.LCD.DrawGraph(5, 5);
}

)";

TEST_F(ControllerSketchTest, CustomMainScreenFunctions) {
    features.Set(Feature::CUSTOM_MAIN, true);
    // The define comes after SIMPLE_MENU, and the two functions go below the marker that ends the
    // global variables.
    ExpectSketches({{"#define SIMPLE_MENU\n", "#define SIMPLE_MENU\n#define CUSTOM_MAIN\n"},
                    {kGlobalsEnd, kGlobalsEnd + kCustomMainBlock}});
}

// The edits of a custom menu with count entries and this menu code.
std::vector<Edit> CustomMenuEdits(int count, const std::string& block) {
    // Three places change together: the SIMPLE_MENU define gives way to CUSTOM_MENU and the entry
    // count, the menu code goes below the globals marker, and setup gets the InitMenu call. The
    // edits fit a case that has turned CUSTOM_MENU on and SIMPLE_MENU off.
    return {{"#define wifi\n#define SIMPLE_MENU\n",
             "#define wifi\n#define CUSTOM_MENU\n#define CUSTOM_MENU_ENTRIES " +
                 std::to_string(count) + "\n"},
            {kGlobalsEnd, kGlobalsEnd + block},
            {kInitLine, kInitLine + R"(    // Initialize the custom menu
    Tidewarden.InitMenu(pgm_read_word(&(menu_items[0])),SIZE(menu_items));
)"}};
}

TEST_F(ControllerSketchTest, CustomMenuWithOneSixAndNineEntries) {
    features.Set(Feature::CUSTOM_MENU, true);
    features.Set(Feature::SIMPLE_MENU, false);

    // Just the count changes here. The menu still holds its default entries, and the sketch takes
    // as many of them as the count says, starting from the first.
    features.SetCustomMenuEntryCount(1);
    ExpectSketches(CustomMenuEdits(1, kOneEntryMenu));

    features.SetCustomMenuEntryCount(6);
    ExpectSketches(CustomMenuEdits(6, kSixEntryMenu));

    features.SetCustomMenuEntryCount(9);
    // Entries are indexed from 0, so index 8 is the ninth, written as menu8_label and MenuEntry9.
    // Entries seven and eight keep their default text. The long label must not be cut, nor its %s
    // be treated as a format.
    menu.SetEntry(8, "A \"quoted\" %s label longer than twenty", "wdt_reset();");
    ExpectSketches(CustomMenuEdits(9, kNineEntryMenu));
}

TEST_F(ControllerSketchTest, CustomMenuCodeComesBeforeTheCustomMainScreen) {
    features.Set(Feature::CUSTOM_MENU, true);
    features.Set(Feature::SIMPLE_MENU, false);
    features.Set(Feature::CUSTOM_MAIN, true);
    features.SetCustomMenuEntryCount(1);
    // Joining the two blocks in one replacement fixes their order, with the menu code first. Two
    // separate edits at the same marker would leave that order less plain.
    std::vector<Edit> edits = CustomMenuEdits(1, kOneEntryMenu + kCustomMainBlock);
    // This search text appears through the first edit from CustomMenuEdits, so it has to come
    // later in the list.
    edits.push_back({"#define CUSTOM_MENU_ENTRIES 1\n",
                     "#define CUSTOM_MENU_ENTRIES 1\n#define CUSTOM_MAIN\n"});
    ExpectSketches(edits);
}

TEST_F(ControllerSketchTest, SketchThatCannotBeCreatedIsReportedAndItsNameKept) {
    // Writing a file below the sketch's own path turns TW_032912_0134.ino into a folder, so a file
    // of that name can't be created there.
    WriteFile(InSketchbook("TW_032912_0134/TW_032912_0134.ino/blocker"), "");
    const WrittenFile file = WriteSketch(LibraryGeneration::V09x);
    EXPECT_FALSE(file.written);
    // ASSERT stops the case here if no message was shown, since the next lines read the first
    // element.
    ASSERT_EQ(prompter.messages().size(), 1u);
    // A result of 0 from rfind with start position 0 means that the message begins with this text.
    EXPECT_EQ(prompter.messages()[0].rfind("Unable to generate file:\n\n", 0), 0u);
    EXPECT_NE(prompter.messages()[0].find("TW_032912_0134.ino"), std::string::npos);
    // The name is filled in even when nothing was written, so a caller can still tell which sketch
    // failed.
    EXPECT_EQ(file.name.baseName, "TW_032912_0134");
    EXPECT_EQ(file.name.extension, ".ino");
}

}  // namespace
