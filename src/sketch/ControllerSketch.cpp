// SPDX-License-Identifier: GPL-3.0-or-later
#include "sketch/ControllerSketch.h"

#include <array>
#include <cstdint>

#include "credentials/PortalCredentials.h"
#include "credentials/WifiCredentials.h"
#include "features/FeatureSet.h"
#include "shell/GeneratedFile.h"
#include "sketch/ControllerOptions.h"
#include "sketch/CustomMenu.h"
#include "sketch/RelayConfig.h"

namespace {

// Builds the text of the controller sketch piece by piece and hands it to a GeneratedFile.
// WriteControllerSketch at the end fixes the order: banner, feature comment, includes, globals,
// the optional menu and main screen, then setup() and loop(). Helpers such as Includes and Loop
// return text made from the inputs, while WriteSetup writes to the file itself and first marks it
// private when a secret will follow. The library version selects a table column through
// Generation, so both library generations run through the same code.
constexpr std::string_view kIndent = "    ";

// The library headers, in the order the sketch includes them, for 0.8.x and 0.9.x.
constexpr std::array<std::array<std::string_view, 2>, 16> kLibraryHeaders = {{
    {"Tidewarden_Globals.h", "Globals.h"},
    {"Tidewarden_Wifi.h", "TW_Wifi.h"},
    {"Wire.h", "Wire.h"},
    {"OneWire.h", "OneWire.h"},
    {"Time.h", "Time.h"},
    {"DS1307RTC.h", "DS1307RTC.h"},
    {"Tidewarden_EEPROM.h", "InternalEEPROM.h"},
    {"Tidewarden_NokiaLCD.h", "TW_NokiaLCD.h"},
    {"Tidewarden_ATO.h", "TW_ATO.h"},
    {"Tidewarden_Joystick.h", "TW_Joystick.h"},
    {"Tidewarden_LED.h", "LED.h"},
    {"Tidewarden_TempSensor.h", "TW_TempSensor.h"},
    {"Tidewarden_Relay.h", "Relay.h"},
    {"Tidewarden_PWM.h", "TW_PWM.h"},
    {"Tidewarden_Timer.h", "Timer.h"},
    {"Tidewarden_Memory.h", "Memory.h"},
}};

// An expansion module's include line for 0.8.x and 0.9.x; empty where that
// generation has none.
struct ExpansionInclude {
    Feature feature;
    // Indexed by Generation, so the 0.8.x text must stand first. Each line carries its own line
    // end, which lets an empty one add nothing at all.
    std::array<std::string_view, 2> line;
};

// The lines are added in table order, after the fixed headers. ORPEXPANSION and IOEXPANSION have
// no 0.8.x text, so turning them on adds no include for that generation.
constexpr std::array<ExpansionInclude, 5> kExpansionIncludes = {{
    {Feature::SALINITYEXPANSION,
     {"#include <Tidewarden_Salinity.h>\r\n", "#include <Salinity.h>\r\n"}},
    {Feature::RFEXPANSION, {"#include <Tidewarden_RF.h>\r\n", "#include <RF.h>\r\n"}},
    {Feature::ORPEXPANSION, {"", "#include <ORP.h>\r\n"}},
    {Feature::IOEXPANSION, {"", "#include <IO.h>\r\n"}},
    {Feature::AI_LED, {"#include <Tidewarden_AI.h>\r\n", "#include <AI.h>\r\n"}},
}};

// The #if lines are part of the written text. The choice between the two DrawMonitor calls is
// therefore made when the sketch is compiled, from the defines then in force, and not while the
// sketch is generated.
constexpr std::string_view kCustomMain =
    "void DrawCustomMain()\r\n"
    "{\r\n"
    "    // the graph is drawn/updated when we exit the main menu &\r\n"
    "    // when the parameters are saved\r\n"
    "    Tidewarden.LCD.DrawDate(6, 112);\r\n"
    "    pingSerial();\r\n"
    "#if defined DisplayLEDPWM && ! defined RemoveAllLights\r\n"
    "    Tidewarden.LCD.DrawMonitor(15, 60, Tidewarden.Params,\r\n"
    "    Tidewarden.PWM.GetDaylightValue(), Tidewarden.PWM.GetActinicValue());\r\n"
    "#else // defined DisplayLEDPWM && ! defined RemoveAllLights\r\n"
    "    Tidewarden.LCD.DrawMonitor(15, 60, Tidewarden.Params);\r\n"
    "#endif // defined DisplayLEDPWM && ! defined RemoveAllLights\r\n"
    "    pingSerial();\r\n"
    "    byte TempRelay = Tidewarden.Relay.RelayData;\r\n"
    "    TempRelay &= Tidewarden.Relay.RelayMaskOff;\r\n"
    "    TempRelay |= Tidewarden.Relay.RelayMaskOn;\r\n"
    "    Tidewarden.LCD.DrawOutletBox(12, 93, TempRelay);\r\n"
    "}\r\n"
    "\r\n"
    "void DrawCustomGraph()\r\n"
    "{\r\n"
    "    Tidewarden.LCD.DrawGraph(5, 5);\r\n"
    "}\r\n"
    "\r\n";

constexpr std::string_view kPwmSlope09 =
    "\r\n"
    "    // PWMSlope based on Internal Memory values for Standard Lights\r\n"
    "    Tidewarden.PWM.ActinicPWMSlope();\r\n"
    "    Tidewarden.PWM.DaylightPWMSlope();\r\n";

// The 0.8.x form spells the slope out. For each of the two channels it passes the light times, the
// start, end and duration from internal memory and the channel's present value, then sets the
// channel to what PWMSlope returns. The 0.9.x text above needs just one call per channel.
constexpr std::string_view kPwmSlope08 =
    "\r\n"
    "    Tidewarden.PWM.SetActinic(PWMSlope(\r\n"
    "        InternalMemory.StdLightsOnHour_read(),\r\n"
    "        InternalMemory.StdLightsOnMinute_read(),\r\n"
    "        InternalMemory.StdLightsOffHour_read(),\r\n"
    "        InternalMemory.StdLightsOffMinute_read(),\r\n"
    "        InternalMemory.PWMSlopeStartA_read(),\r\n"
    "        InternalMemory.PWMSlopeEndA_read(),\r\n"
    "        InternalMemory.PWMSlopeDurationA_read(),\r\n"
    "        Tidewarden.PWM.GetActinicValue()\r\n"
    "        ));\r\n"
    "    Tidewarden.PWM.SetDaylight(PWMSlope(\r\n"
    "        InternalMemory.StdLightsOnHour_read(),\r\n"
    "        InternalMemory.StdLightsOnMinute_read(),\r\n"
    "        InternalMemory.StdLightsOffHour_read(),\r\n"
    "        InternalMemory.StdLightsOffMinute_read(),\r\n"
    "        InternalMemory.PWMSlopeStartD_read(),\r\n"
    "        InternalMemory.PWMSlopeEndD_read(),\r\n"
    "        InternalMemory.PWMSlopeDurationD_read(),\r\n"
    "        Tidewarden.PWM.GetDaylightValue()\r\n"
    "        ));\r\n";

// A mode mask that the sketch sets only when it differs from the library's own value.
struct ModeMask {
    // Selects both the relay's current mask and the default that WriteSetup compares it with.
    RelayMode mode;
    std::string_view comment;
    // Ends after the equals sign; WriteSetup adds the mask text and the semicolon.
    std::string_view assignment;
};

// Table order is the order of the assignments in setup().
constexpr std::array<ModeMask, 4> kModeMasks = {{
    {RelayMode::Feeding, "// Ports toggled in Feeding Mode\r\n", "Tidewarden.FeedingModePorts = "},
    {RelayMode::WaterChange, "// Ports toggled in Water Change Mode\r\n",
     "Tidewarden.WaterChangePorts = "},
    {RelayMode::Overheat, "// Ports turned off when Overheat temperature exceeded\r\n",
     "Tidewarden.OverheatShutoffPorts = "},
    {RelayMode::LightsOn, "// Ports toggled when Lights On / Off menu entry selected\r\n",
     "Tidewarden.LightsOnPorts = "},
}};

// The index of a generation in the tables above: 0 for 0.8.x, 1 for 0.9.x.
std::size_t Generation(const LibraryVersion& version) {
    // Anything other than V09x falls back to column 0, so a further generation would need its own
    // column in the tables and its own case here.
    return version.generation == LibraryGeneration::V09x ? 1 : 0;
}

// A port set as the library generation writes it: B10110000 for 0.8.x,
// Port5Bit | Port6Bit | Port8Bit (or 0) for 0.9.x.
std::string MaskText(std::uint8_t mask, const LibraryVersion& version) {
    std::string text;
    // The 0.8.x form has a fixed width with port 8 leftmost. Mask 176 has bits 7, 5 and 4 set and
    // gives B10110000, that is ports 8, 6 and 5. A zero mask gives B00000000.
    if (Generation(version) == 0) {
        text = "B";
        for (int bit = 7; bit >= 0; --bit) {
            text += (mask >> bit) & 1 ? '1' : '0';
        }
        return text;
    }
    // Port n is bit n - 1. Mask 5 has bits 0 and 2 set, so the text becomes Port1Bit | Port3Bit.
    for (int port = 1; port <= RelayConfig::kPortCount; ++port) {
        if ((mask >> (port - 1)) & 1) {
            // The text is still empty at the first port found, which keeps the separator between
            // names and off the front.
            if (!text.empty()) {
                text += " | ";
            }
            text += "Port" + std::to_string(port) + "Bit";
        }
    }
    // With no bit set the loop adds nothing, and the 0 keeps the assignment in the sketch
    // complete.
    return text.empty() ? "0" : text;
}

// "    Tidewarden.<function>(Port<n>);" with the port's arguments.
std::string PortStatement(std::string_view function, int port, std::string_view extra = {}) {
    // The extra text goes in right after the port number, so it has to bring its own comma.
    // Relay.DelayedOn with port 3 and ", 5" gives Tidewarden.Relay.DelayedOn(Port3, 5); behind the
    // indent.
    return std::string(kIndent) + "Tidewarden." + std::string(function) + "(Port" +
           std::to_string(port) + std::string(extra) + ");\r\n";
}

std::string BannerSection(const GeneratedFile& file, const ControllerSketchInputs& in) {
    return file.Banner() + (Generation(in.libraryVersion) == 1
                                ? "// This version designed for v0.9.0 or later\r\n"
                                : "// This version designed for v0.8.5 Beta 17 or later\r\n");
}

std::string FeatureComment(const ControllerSketchInputs& in) {
    // The define list sits inside a block comment, so in the sketch it informs the reader and
    // defines nothing.
    return "\r\n/* The following features are enabled for this File: \r\n" +
           in.features.BuildDefineList() + "*/\r\n";
}

std::string Includes(const ControllerSketchInputs& in) {
    const std::size_t generation = Generation(in.libraryVersion);
    std::string text = "\r\n\r\n#include <Tidewarden_Features.h>\r\n";
    if (in.features.IsOn(Feature::COLORS_PDE)) {
        text += generation == 1
                    ? "#include <TW_Colors.h>\r\n#include <TW_CustomColors.h>\r\n"
                    : "#include <Tidewarden_Colors.h>\r\n#include <Tidewarden_CustomColors.h>\r\n";
    }
    // These headers are included whatever the features are; the features decide about the colour
    // headers before them and the expansion headers after them.
    for (const auto& header : kLibraryHeaders) {
        text += "#include <" + std::string(header[generation]) + ">\r\n";
    }
    for (const ExpansionInclude& include : kExpansionIncludes) {
        if (in.features.IsOn(include.feature)) {
            text += include.line[generation];
        }
    }
    text += "#include <Tidewarden.h>\r\n\r\n";
    return text;
}

constexpr std::string_view kGlobalsPlaceholder =
    "////// Place global variable code below here\r\n\r\n\r\n"
    "////// Place global variable code above here\r\n\r\n";

// Whether the sketch carries the Wifi password or the portal key.
bool HoldsSecret(const ControllerSketchInputs& in) {
    // The portal counts when it is chosen and both user name and key are present, since a user
    // name alone is no secret. A set Wifi password counts by itself.
    return in.wifi.IsSet() ||
           (in.options.portal && !in.portal.username.empty() && !in.portal.key.empty());
}

// setup(): initialisation, options, Wifi password, mode masks and the
// always-on ports, written as the pieces the file is made of.
void WriteSetup(GeneratedFile& file, const ControllerSketchInputs& in) {
    // This has to come before the writes below: the Wifi password goes out with the first of them,
    // and the portal lines follow later from Loop.
    if (HoldsSecret(in)) {
        file.KeepPrivate();
    }
    std::string text =
        "\r\nvoid setup()\r\n{\r\n    // This must be the first line\r\n"
        "    Tidewarden.Init();  //Initialize controller\r\n";
    // The statement refers to menu_items, which the menu block defines. WriteControllerSketch
    // writes that block under the same feature, so the two conditions must stay alike.
    if (in.features.IsOn(Feature::CUSTOM_MENU)) {
        text += std::string(kIndent) + "// Initialize the custom menu\r\n" + std::string(kIndent) +
                "Tidewarden.InitMenu(pgm_read_word(&(menu_items[0])),SIZE(menu_items));\r\n";
    }
    // Fahrenheit gets no statement; the sketch then relies on the library's own unit.
    if (in.options.temperatureUnit == TemperatureUnit::Celsius) {
        text += std::string(kIndent) +
                "Tidewarden.SetTemperatureUnit(1);  // set to Celsius Temperature\r\n";
    }
    if (in.wifi.IsSet()) {
        text += std::string(kIndent) + "// This password protects your controller\r\n" +
                std::string(kIndent) +
                "// Android app, iPhone/iPad app, Portal, Status app will not work if set\r\n" +
                std::string(kIndent) + in.wifi.AuthenticationLine();
    }
    text += "\r\n";
    file.Write(text);

    bool maskWritten = false;
    for (const ModeMask& mode : kModeMasks) {
        const std::uint8_t mask = in.relay.mask(mode.mode);
        // The comparison is with the default and not with zero. A mask of 0 is therefore still
        // written when the default has ports set, since leaving it out would bring the default
        // back.
        if (mask == RelayConfig::DefaultMask(mode.mode)) {
            continue;
        }
        file.Write(std::string(kIndent) + std::string(mode.comment) + std::string(kIndent) +
                   std::string(mode.assignment));
        file.Write(MaskText(mask, in.libraryVersion) + ";\r\n");
        maskWritten = true;
    }

    // The text so far is already in the file, so the buffer is emptied to keep it from being
    // written twice.
    text.clear();
    bool first = true;
    for (int port = 1; port <= RelayConfig::kPortCount; ++port) {
        if (in.relay.device(port) != RelayDevice::AlwaysOn) {
            continue;
        }
        // The heading waits for the first always-on port, so a relay without one gets no empty
        // section. The blank line before it separates it from the mode masks and is left out when
        // none was written.
        if (first) {
            text += maskWritten ? "\r\n" : "";
            text += std::string(kIndent) + "// Ports that are always on\r\n";
            first = false;
        }
        text += PortStatement("Relay.On", port);
    }
    text +=
        "    ////// Place additional initialization code below here\r\n    \r\n\r\n"
        "    ////// Place additional initialization code above here\r\n"
        "}\r\n";
    file.Write(text);
}

// loop(): one statement per port, the PWMSlope block and the portal call.
std::string Loop(const ControllerSketchInputs& in) {
    std::string text =
        "\r\nvoid loop()\r\n{\r\n    // Specific functions that use Internal Memory values\r\n";
    // Passed to FunctionName, which picks the dosing pump's function with it.
    const bool dosingRepeat = in.features.IsOn(Feature::DosingPumpIntervalSetup);
    for (int port = 1; port <= RelayConfig::kPortCount; ++port) {
        const RelayDevice device = in.relay.device(port);
        // Always-on ports were switched on once in setup(), and unused ports need no code, so
        // neither gets a statement in loop().
        if (device == RelayDevice::AlwaysOn || device == RelayDevice::NotUsed) {
            continue;
        }
        // A delayed port is handled apart because its statement takes a second argument, the delay
        // of that same port. A delay of 10 on port 2 gives Relay.DelayedOn(Port2, 10).
        if (device == RelayDevice::DelayOn) {
            text +=
                PortStatement("Relay.DelayedOn", port, ", " + std::to_string(in.relay.delay(port)));
            continue;
        }
        // A stored code that names no device has no statement.
        const std::string_view function = RelayConfig::FunctionName(device, dosingRepeat);
        if (!function.empty()) {
            text += PortStatement(function, port);
        }
    }
    // The flag is taken as it stands, without a look at DisplayLEDPWM; ControllerOptions::Refresh
    // is what keeps the two consistent.
    if (in.options.pwmSlope) {
        text += Generation(in.libraryVersion) == 1 ? kPwmSlope09 : kPwmSlope08;
    }
    text +=
        "    ////// Place your custom code below here\r\n    \r\n\r\n"
        "    ////// Place your custom code above here\r\n";
    if (in.options.portal) {
        text += in.portal.PortalLines();
    }
    // Added after the custom code and the portal call, so that ShowInterface stays the last
    // statement of loop() whichever optional blocks are present.
    text +=
        "\r\n    // This should always be the last line\r\n"
        "    Tidewarden.ShowInterface();\r\n}\r\n\r\n";
    return text;
}

}  // namespace

WrittenFile WriteControllerSketch(const ControllerSketchInputs& inputs,
                                  std::string_view sketchbookFolder, Clock& clock,
                                  Prompter& prompter, FileDestination destination) {
    GeneratedFile file(clock, destination);
    // The pieces are written from inside this callback, which leaves the handling of failures and
    // their report to WriteGeneratedFile. The lambda captures by reference and uses the inputs, so
    // they must live until the call returns.
    return WriteGeneratedFile(file, prompter, kSketchFailureLead, [&](GeneratedFile& out) {
        // Start gives the file its name and folder, and so precedes the banner and all other
        // writes.
        out.Start(kControllerSketchPrefix, sketchbookFolder,
                  inputs.libraryVersion.SketchExtension());
        out.Write(BannerSection(out, inputs));
        out.Write(FeatureComment(inputs));
        out.Write(Includes(inputs));
        out.Write(kGlobalsPlaceholder);
        // The menu block stands at file scope ahead of setup(), because setup() uses the
        // menu_items array and C++ needs the declaration first. The entry count comes from the
        // features and not from the menu.
        if (inputs.features.IsOn(Feature::CUSTOM_MENU)) {
            inputs.menu.WriteMenuBlock(out, inputs.features.customMenuEntryCount());
        }
        if (inputs.features.IsOn(Feature::CUSTOM_MAIN)) {
            out.Write(kCustomMain);
        }
        WriteSetup(out, inputs);
        out.Write(Loop(inputs));
    });
}
