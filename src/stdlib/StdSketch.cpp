// SPDX-License-Identifier: GPL-3.0-or-later
#include "stdlib/StdSketch.h"

#include <cstdio>
#include <optional>

#include "credentials/SecretMask.h"
#include "credentials/SketchSecrets.h"
#include "credentials/WifiCredentials.h"
#include "shell/ArduinoEnvironment.h"
#include "shell/GeneratedFile.h"
#include "shell/Services.h"

namespace {

// Builds the text of an Arduino sketch from the page's settings and writes it piece by piece to a
// generated file. Constants hold the text that does not vary, and small functions return the
// pieces that depend on ports, numbers, times and temperatures. WritePieces fixes their order,
// which matters because braces opened in one piece are closed in another. GenerateStdSketch and
// PreviewStdSketch both read the page, take the disable boxes and go through WriteSketch; they
// differ in the destination and in whether settings and session are kept.
constexpr std::string_view kLibrariesAndMenu =
    "\r\n"
    "\r\n"
    "//Library headers\r\n"
    "#include <Wire.h>\r\n"
    "#include <EEPROM.h>\r\n"
    "#include <OneWire.h>\r\n"
    "#include <Time.h>\r\n"
    "#include <DS1307RTC.h>\r\n"
    "#include <NokiaLCD.h>\r\n"
    "#include <Tidewarden.h>\r\n"
    "\r\n"
    "#define Sump                8\r\n"
    "#define Heater              7\r\n"
    "#define Chiller             6\r\n"
    "#define WM1                 5\r\n"
    "#define WM2                 4\r\n"
    "#define MHlight             3\r\n"
    "#define Actinic             2\r\n"
    "#define AutoTopOff          1\r\n"
    "\r\n"
    "\r\n"
    "/* \r\n"
    "Create your menu\r\n"
    "Make sure the string is no longer than 20 characters.\r\n"
    "*/ \r\n"
    "#include <avr/pgmspace.h>\r\n"
    "prog_char menu0_label[] PROGMEM = \"Feeding Mode\";\r\n"
    "prog_char menu1_label[] PROGMEM = \"Water Change Mode\";\r\n"
    "prog_char menu2_label[] PROGMEM = \"Override Lights On\";\r\n"
    "prog_char menu3_label[] PROGMEM = \"Cancel Override On\";\r\n"
    "prog_char menu4_label[] PROGMEM = \"Clear ATO Timeout\";\r\n"
    "prog_char menu5_label[] PROGMEM = \"Clear Overheat\";\r\n"
    "PROGMEM const char *menu_items[] = {menu0_label, menu1_label, menu2_label, menu3_label, "
    "menu4_label, menu5_label};\r\n"
    "\r\n"
    "\r\n";

// Leaves the body of setup open: the banner lines and SetupBody are added inside it, and the first
// brace of kLoopStart closes it.
constexpr std::string_view kSetupStart =
    "\r\n"
    "void setup()\r\n"
    "{\r\n"
    "    Tidewarden.Init();  //Initialize controller\r\n"
    "    Tidewarden.LoadMenu(pgm_read_word(&(menu_items[0])),SIZE(menu_items)); // Load menu "
    "items\r\n";

// The leading brace ends setup. The brace opened for loop is closed by the last write in
// WritePieces, so what is written between the two runs on each pass of the loop.
constexpr std::string_view kLoopStart =
    "}\r\n"
    "\r\n"
    "void loop()\r\n"
    "{\r\n"
    "    Tidewarden.StandardGUI();\r\n"
    "\r\n"
    "    // Main functions\r\n";

// The block opened here is closed by MainScreen once the wavemaker toggles are in, even when there
// are none.
constexpr std::string_view kMainScreenStart =
    "\r\n"
    "\r\n"
    "    if (Tidewarden.SelectedMenu==255)  // Default Mode - Main Screen\r\n"
    "\t{\r\n";

// Handles menu items 2 to 5, which are the same for all settings; items 0 and 1 depend on the
// ports in use and come from ModeBlock. In the relay masks port n is bit n-1 from the right, so
// B00000110 covers ports 2 and 3, Actinic and MHlight. The numbers tested must match the order of
// menu_items in kLibrariesAndMenu.
constexpr std::string_view kMenuEntries =
    "\r\n"
    "    if (Tidewarden.SelectedMenu==2)  //Override Lights On Selected\r\n"
    "    {\r\n"
    "        Tidewarden.Relay.RelayMaskOn = B00000110;  //Override Lights On\r\n"
    "        Tidewarden.PWM.SetActinic(50);  // Set PWM value\r\n"
    "        Tidewarden.PWM.SetDaylight(50);  // Set PWM value\r\n"
    "        Tidewarden.LCD.DrawText(19, 255, 10, 10, \"Override Lights On\");\r\n"
    "    }\r\n"
    "\r\n"
    "    if (Tidewarden.SelectedMenu==3)  //Override Lights Off Selected\r\n"
    "    {\r\n"
    "        Tidewarden.Relay.RelayMaskOn = B00000000;  //Override Lights Off\r\n"
    "        Tidewarden.PWM.SetActinic(0);  // Set PWM value\r\n"
    "        Tidewarden.PWM.SetDaylight(0);  // Set PWM value\r\n"
    "        Tidewarden.ReturnMenuFunction();  // Return from menu function\r\n"
    "    }\r\n"
    "\r\n"
    "    if (Tidewarden.SelectedMenu==4)  //Clear ATO Timeout Selected\r\n"
    "    {\r\n"
    "        Tidewarden.LED.Off();\r\n"
    "        Tidewarden.ATO.topping = false;\r\n"
    "        Tidewarden.ReturnMenuFunction();  // Return from menu function\r\n"
    "    }\r\n"
    "\r\n"
    "    if (Tidewarden.SelectedMenu==5)  //Clear Overheat Selected\r\n"
    "    {\r\n"
    "        Tidewarden.LED.Off();\r\n"
    "        Tidewarden.Relay.RelayMaskOn = B11111111;  //Override MHlight Auto\r\n"
    "        Tidewarden.ReturnMenuFunction();  // Return from menu function\r\n"
    "    }\r\n";

// The timer is started again at each trigger, which makes the banner call repeat. Its interval and
// first start come from WebBannerSetup, so the two pieces are written together or not at all.
constexpr std::string_view kWebBannerLoop =
    "\r\n"
    "    // Web Banner stuff\r\n"
    "    if(Tidewarden.Timer[4].IsTriggered())\r\n"
    "    {\r\n"
    "        Tidewarden.Timer[4].Start();\r\n"
    "        Tidewarden.WebBanner();\r\n"
    "    }\r\n";

std::string Number(long long value) {
    return std::to_string(value);
}

// A number with at least two digits, as the comments show times.
std::string TwoDigits(int value) {
    // The format turns 8 into "08" and leaves 15 as it is. Sixteen characters hold the longest
    // 32-bit int with its sign and terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

std::string TimeText(const LightTime& time) {
    return TwoDigits(time.hour) + ":" + TwoDigits(time.minute);
}

std::string UnitLetter(TemperatureUnit unit) {
    return unit == TemperatureUnit::Celsius ? "C" : "F";
}

// A selected temperature in tenths of a degree.
long long Tenths(const StdConfig& config, StdTemperature which) {
    // The position only has a meaning in the list of config.unit, so the settings must already
    // have been moved to the unit read from the page. ReadPageFields does that before a sketch is
    // built.
    return StdTemperatureListFor(which, config.unit).Tenths(config.temperature(which));
}

std::string Header(const GeneratedFile& file, bool webBanner) {
    std::string header = file.Banner();
    header += "// This version designed for Standard Libraries v0.8.3\r\n";
    if (webBanner) {
        header += "// WebBanner features require v0.8.3.9 or later\r\n";
    }
    return header;
}

std::string WebBannerSetup(const WebBannerLabels& labels) {
    const std::string interval = Number(labels.interval);
    return "    // Initialize and start the web banner timer\r\n"
           "    Tidewarden.LoadWebBanner(pgm_read_word(&(webbanner_items[0])), "
           "SIZE(webbanner_items));\r\n"
           "    Tidewarden.Timer[4].Interval=" +
           interval + ";  // set interval to " + interval +
           " seconds\r\n"
           "    Tidewarden.Timer[4].Start();\r\n";
}

// The caller passes the timer number, and it has to be the one ToggleBlock tests for the same
// wavemaker: 1 for WM1, 2 for WM2.
std::string WavemakerSetup(int timer, std::string_view name, int interval, StdNumber which) {
    std::string lines;
    const std::string index = Number(timer);
    // With WM1 at its default of 200 only the relay line is written. At 300 the interval and start
    // lines come first, and "Always On" counts as a difference too, giving Interval=0.
    if (interval != StdDefaultNumber(which)) {
        lines += "    Tidewarden.Timer[" + index + "].Interval=" + Number(interval) + ";  // " +
                 std::string(name) + " interval\r\n";
        lines += "    Tidewarden.Timer[" + index + "].Start();\r\n";
    }
    // Stands outside the condition, so a wavemaker in use is switched on at startup whatever its
    // interval.
    lines += "    Tidewarden.Relay.On(" + std::string(name) + ");\r\n";
    return lines;
}

// Pieces 6 to 13: what setup does with the settings.
std::string SetupBody(const StdConfig& config, const WifiCredentials& wifi) {
    std::string body;
    // Fahrenheit writes no line; the sketch names a unit only for Celsius.
    if (config.unit == TemperatureUnit::Celsius) {
        body += "    Tidewarden.SetTemperatureUnit(1);  // set to Celsius Temperature\r\n";
    }
    if (wifi.IsSet()) {
        body += "    " + wifi.AuthenticationLine();
    }
    body += "\r\n";
    if (config.used(StdPort::Sump)) {
        body += "    Tidewarden.Relay.On(Sump);\r\n";
    }
    if (config.used(StdPort::WM1)) {
        body +=
            WavemakerSetup(1, "WM1", config.number(StdNumber::WM1Interval), StdNumber::WM1Interval);
    }
    if (config.used(StdPort::WM2)) {
        body +=
            WavemakerSetup(2, "WM2", config.number(StdNumber::WM2Interval), StdNumber::WM2Interval);
    }
    const int feeding = config.number(StdNumber::Feeding);
    // The default of 900 writes nothing, while 600 writes Timer[0].Interval=600. Unlike the screen
    // timer below, this one gets no start line here.
    if (feeding != StdDefaultNumber(StdNumber::Feeding)) {
        body +=
            "    Tidewarden.Timer[0].Interval=" + Number(feeding) + ";  // Feeding Mode timer\r\n";
    }
    const int screen = config.number(StdNumber::Screen);
    if (screen != StdDefaultNumber(StdNumber::Screen)) {
        body +=
            "    Tidewarden.Timer[3].Interval=" + Number(screen) + ";  // Screen saver timer\r\n";
        body += "    Tidewarden.Timer[3].Start();\r\n";
    }
    return body;
}

// Both the arguments and the generated comment show tenths of a degree. For a chiller at 80.5 and
// 78.0 Fahrenheit the call gets 805 and 780, and the comment says "on at 805F and off at 780F".
std::string TemperatureCall(const StdConfig& config, std::string_view call, std::string_view port,
                            std::string_view what, StdTemperature on, StdTemperature off) {
    const std::string onValue = Number(Tenths(config, on));
    const std::string offValue = Number(Tenths(config, off));
    const std::string letter = UnitLetter(config.unit);
    return "    Tidewarden." + std::string(call) + "(" + std::string(port) + ", " + onValue + ", " +
           offValue + ");  // Turn " + std::string(what) + " on at " + onValue + letter +
           " and off at " + offValue + letter + "\r\n";
}

// Pieces 15 to 19: the main functions of the ports in use.
std::string MainFunctions(const StdConfig& config) {
    std::string lines;
    if (config.used(StdPort::ATO)) {
        const std::string timeout = Number(config.number(StdNumber::ATOTimeout));
        lines += "    Tidewarden.StandardATO(AutoTopOff, " + timeout + ");  // Timeout set to " +
                 timeout + "s\r\n";
    }
    if (config.used(StdPort::StdLights)) {
        const LightTime& on = config.time(StdLightTime::StdOn);
        const LightTime& off = config.time(StdLightTime::StdOff);
        // The arguments are plain numbers and only the comment pads them: 8:00 becomes "8, 0" in
        // the call and "08:00" behind it. Padded arguments would break the sketch, because C++
        // reads a leading zero as octal and 08 is no valid literal.
        lines += "    Tidewarden.StandardLights(Actinic, " + Number(on.hour) + ", " +
                 Number(on.minute) + ", " + Number(off.hour) + ", " + Number(off.minute) +
                 ");  // Turn lights on at " + TimeText(on) + " and off at " + TimeText(off) +
                 "\r\n";
    }
    if (config.used(StdPort::MHLights)) {
        const LightTime& on = config.time(StdLightTime::MHOn);
        const LightTime& off = config.time(StdLightTime::MHOff);
        const std::string delay = Number(config.number(StdNumber::MHDelay));
        // Takes the same four time arguments as the standard lights plus the delay in minutes as
        // the last one, so the default writes 5 there and "with a 5m delay" in the comment.
        lines += "    Tidewarden.MHLights(MHlight, " + Number(on.hour) + ", " + Number(on.minute) +
                 ", " + Number(off.hour) + ", " + Number(off.minute) + ", " + delay +
                 ");  // Turn lights on at " + TimeText(on) + " with a " + delay +
                 "m delay and off at " + TimeText(off) + "\r\n";
    }
    if (config.used(StdPort::Chiller)) {
        lines += TemperatureCall(config, "StandardFan", "Chiller", "fan/chiller",
                                 StdTemperature::ChillerOn, StdTemperature::ChillerOff);
    }
    if (config.used(StdPort::Heater)) {
        lines += TemperatureCall(config, "StandardHeater", "Heater", "heater",
                                 StdTemperature::HeaterOn, StdTemperature::HeaterOff);
    }
    return lines;
}

// Each expiry starts the timer again and flips the relay, so the port alternates between on and
// off for one interval each. Without the restart in the block the text would ask for a single
// toggle.
std::string ToggleBlock(std::string_view timer, std::string_view port) {
    const std::string index(timer);
    return "        if (Tidewarden.Timer[" + index + "].IsTriggered())  // If timer " + index +
           " expires\r\n"
           "        {\r\n"
           "            Tidewarden.Timer[" +
           index +
           "].Start();  // start timer\r\n"
           "            Tidewarden.Relay.Toggle(" +
           std::string(port) +
           ");  // toggle relay\r\n"
           "        }\r\n";
}

// Pieces 20 to 23: the main screen toggles the wavemakers in use.
std::string MainScreen(const StdConfig& config) {
    // The toggles sit inside the test for menu 255, so they are not reached while a menu mode is
    // selected and cannot switch a wavemaker back on that ModeBlock has turned off.
    std::string block(kMainScreenStart);
    if (config.used(StdPort::WM1)) {
        block += ToggleBlock("1", "WM1");
    }
    if (config.used(StdPort::WM2)) {
        block += ToggleBlock("2", "WM2");
    }
    block += "    }\r\n";
    return block;
}

// Pieces 24 and 25: a mode that stops the sump and the wavemakers in use.
std::string ModeBlock(const StdConfig& config, std::string_view condition,
                      std::string_view drawCall) {
    // The condition carries more than the menu number: it also brings the closing parenthesis and
    // the trailing comment, as in "0)  // Feeding Mode Selected". A bare number would leave the if
    // unclosed in the sketch.
    std::string block = "\r\n    if (Tidewarden.SelectedMenu==" + std::string(condition) + "\r\n";
    block += "    {\r\n";
    if (config.used(StdPort::Sump)) {
        block += "        Tidewarden.Relay.Off(Sump);  //Turn Sump off\r\n";
    }
    if (config.used(StdPort::WM1)) {
        block += "        Tidewarden.Relay.Off(WM1);  //Turn WM1 off\r\n";
    }
    if (config.used(StdPort::WM2)) {
        block += "        Tidewarden.Relay.Off(WM2);  //Turn WM2 off\r\n";
    }
    block += "        " + std::string(drawCall) + "\r\n";
    block += "    }\r\n";
    return block;
}

std::string FeedingTimer(const StdConfig& config) {
    std::string block =
        "\r\n"
        "    if (Tidewarden.Timer[0].IsTriggered())  // If feeding timer runs out\r\n"
        "    {\r\n"
        "        Tidewarden.ReturnMenuFunction();  // Return from menu function\r\n";
    // Follows the same condition as the line in ModeBlock that turns the sump off, so a disabled
    // sump is neither stopped nor started by feeding.
    if (config.used(StdPort::Sump)) {
        block += "        Tidewarden.Relay.On(Sump);  //Turn Sump on\r\n";
    }
    block += "    }\r\n";
    return block;
}

// Written for all settings, whichever ports are disabled. The limit is in tenths, so 90 degrees
// Fahrenheit is compared as 900. In B11111011 the third bit from the right is clear, which is port
// 3, MHlight; menu item 5 in kMenuEntries sets the mask back to all ones.
std::string OverheatBlock(const StdConfig& config) {
    const std::string value = Number(Tenths(config, StdTemperature::Overheat));
    return "\r\n"
           "    if (Tidewarden.Params.Temp2>=" +
           value + ")  // It Temp2 >= " + value + UnitLetter(config.unit) +
           "\r\n"
           "    {\r\n"
           "        Tidewarden.LED.On();\r\n"
           "        Tidewarden.Relay.RelayMaskOn = B11111011;  //Override MHlight Off\r\n"
           "    }\r\n";
}

// A null banner means the sketch has no web banner, and that one pointer decides the header line,
// the labels, the setup lines and the loop block, so these four cannot disagree.
void WritePieces(GeneratedFile& file, const StdConfig& config, const WebBannerLabels* banner,
                 const WifiCredentials& wifi) {
    file.Write(Header(file, banner != nullptr));
    file.Write(kLibrariesAndMenu);
    if (banner) {
        // Comes ahead of setup, whose banner lines refer to webbanner_items by name.
        file.Write("// Labels for the web banner\r\n" + WebBannerLabelBlock(*banner) + "\r\n");
    }
    file.Write(kSetupStart);
    if (banner) {
        file.Write(WebBannerSetup(*banner));
    }
    if (wifi.IsSet()) {
        // Called before SetupBody is written, as that piece holds the Wifi authentication line; in
        // the other order the credentials would go out before the file is marked.
        file.KeepPrivate();
    }
    file.Write(SetupBody(config, wifi));
    file.Write(kLoopStart);
    file.Write(MainFunctions(config));
    file.Write(MainScreen(config));
    file.Write(ModeBlock(config, "0)  // Feeding Mode Selected",
                         "Tidewarden.FeedingModeGUI();  // Draw FeedingModeGUI"));
    file.Write(ModeBlock(config, "1)  // Water Change Mode Selected",
                         "Tidewarden.WaterChangeModeGUI();  // Draw WaterChangeModeGUI"));
    file.Write(kMenuEntries);
    file.Write(FeedingTimer(config));
    file.Write(OverheatBlock(config));
    // Has to follow the pieces above that switch relays or set the mask, since the generated loop
    // makes their changes effective with this one call.
    file.Write("    Tidewarden.Relay.Write();  // Make relay changes effective\r\n");
    if (banner) {
        file.Write(kWebBannerLoop);
    }
    // Closes loop, which kLoopStart opened; nothing may be written inside the loop after this.
    file.Write("}\r\n\r\n");
}

}  // namespace

WrittenFile WriteStdSketch(const StdSketchInputs& inputs, std::string_view sketchbookFolder,
                           Clock& clock, Prompter& prompter, FileDestination destination) {
    // Points into inputs, which outlives this call. With the banner off, the labels in inputs are
    // ignored, so the caller may leave them at their defaults.
    const WebBannerLabels* banner = inputs.config.webBanner ? &inputs.banner : nullptr;
    GeneratedFile file(clock, destination);
    // Start receives the prefix, folder and extension before the first piece is written. The
    // result, with the sketch's name and whether it was written, goes back to the caller
    // unchanged.
    return WriteGeneratedFile(file, prompter, kStdSketchFailureLead, [&](GeneratedFile& out) {
        out.Start(kStdSketchPrefix, sketchbookFolder, kStdSketchExtension);
        WritePieces(out, inputs.config, banner, inputs.wifi);
    });
}

namespace {

// The sketch of the page's Generate once its fields are in the configuration,
// with the labels and the credentials read from the store at this moment;
// nothing (and the reason shown) when the stored Wifi password cannot be opened.
std::optional<WrittenFile> WriteSketch(const StdConfig& config, GenerationContext& context,
                                       FileDestination destination) {
    Services& services = context.services;
    WebBannerLabels banner;
    // The labels are read from the store only when they will be used; otherwise the default ones
    // are passed on and WriteStdSketch drops them.
    if (config.webBanner) {
        banner = ReadWebBannerLabels(services.store);
    }
    const WifiCredentials wifi = WifiCredentials::Read(services.store, services.secrets);
    // Checked before a file is begun, so a refused password leaves no partial sketch behind. The
    // caller sees an empty result, which differs from a sketch that was attempted but not written.
    if (!CheckSketchSecrets(wifi, nullptr, kStdSketchFailureLead, services.prompter)) {
        return std::nullopt;
    }
    return WriteStdSketch({config, banner, wifi}, context.arduino.paths.SketchbookFolder,
                          services.clock, services.prompter, destination);
}

}  // namespace

// Runs in a fixed order: read the page, take the disable boxes, write the sketch, finish with
// saving, then launch. If the page or the password is refused, the result stays at its default and
// Save is never offered, though config may already hold part of the page.
GenerationResult GenerateStdSketch(const StdPageFields& fields, const StdPorts& disableBoxes,
                                   StdConfig& config, StdSession& session,
                                   GenerationContext& context) {
    Services& services = context.services;
    GenerationResult result;
    if (ReadPageFields(fields, config, services.prompter)) {
        // Taken only once the numbers have passed. Until then config keeps its former values,
        // apart from those of the wavemakers, which WavemakerDisableClicked sets at the click.
        config.disabled = disableBoxes;
        if (const auto sketch = WriteSketch(config, context, services.files)) {
            // Kept before FinishGeneration and whatever its result, so the launch step below gets
            // the name of this sketch and not of an earlier one.
            session.lastSketch = sketch->name;
            // Saving is handed over as a callback, so this function does not itself write to the
            // store; FinishGeneration decides about the call.
            result =
                FinishGeneration(*sketch, context, [&] { return config.Save(services.store); });
        }
    }
    // Stands outside both conditions, so it is reached after a refused page or password as well.
    // The name is then the one left by an earlier run in this session, or the initial SketchName
    // when there was none.
    LaunchAfterGenerate(session.lastSketch, context);
    return result;
}

// Takes config by value, so the fields and disable boxes read here vanish with the call. The
// sketch goes to memory, and nothing is saved, remembered in the session or launched.
GenerationPreview PreviewStdSketch(const StdPageFields& fields, const StdPorts& disableBoxes,
                                   StdConfig config, GenerationContext& context) {
    GenerationPreview preview;
    // ReadPageFields has already shown the reason, so the preview goes back without files.
    if (!ReadPageFields(fields, config, context.services.prompter)) {
        return preview;
    }
    config.disabled = disableBoxes;
    if (const auto sketch = WriteSketch(config, context, FileDestination::Memory())) {
        // The sketch built in memory is compared with the newest one in the sketchbook folder that
        // goes by the same prefix. MaskSketchSecrets is passed along because the text can contain
        // the Wifi credentials.
        preview.files.push_back(CompareWithNewestSketch(
            *sketch, context.arduino.paths.SketchbookFolder, kStdSketchPrefix, &MaskSketchSecrets));
        // Takes over whether the writing succeeded; when WriteSketch returns nothing, the field
        // keeps its initial value.
        preview.built = sketch->written;
    }
    return preview;
}
