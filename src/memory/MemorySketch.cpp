// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/MemorySketch.h"

#include <array>
#include <vector>

#include "memory/MemoryTable.h"
#include "shell/GeneratedFile.h"
#include "shell/LibraryVersion.h"

namespace {

// Builds an Arduino sketch that writes a memory table's values into the controller's internal
// memory and then shows a result on its screen. The text is assembled from fixed pieces plus one
// generated write per table row, and the library generation picks between two sets of pieces. A
// 0.9.x sketch ends with a success screen, a 0.8.x sketch with a display of the stored values
// built from DisplayLines. The pieces open and close each other's braces, so their order matters.
// A preview runs the same writer with memory as the destination.
constexpr std::string_view kBannerEnd =
    "// This file sets the default values to the Internal Memory\r\n//\r\n";
constexpr std::string_view kFeaturesInclude = "\r\n\r\n#include <Tidewarden_Features.h>\r\n";
// Used only for 0.9.x with custom colors on, and placed right after the features header.
constexpr std::string_view kColorIncludes =
    "#include <TW_Colors.h>\r\n#include <TW_CustomColors.h>\r\n";
// Besides the includes, this declares the global display object e. Its class fixes the method
// names the rest of the sketch may call, so this block belongs with kDisplayStart09x and
// kSuccessScreen.
constexpr std::string_view kIncludes09x =
    "#include <Globals.h>\r\n#include <Time.h>\r\n#include <OneWire.h>\r\n"
    "#include <TW_NokiaLCD.h>\r\n#include <avr/pgmspace.h>\r\n#include <InternalEEPROM.h>\r\n"
    "#include <Wire.h>\r\n#include <Memory.h>\r\n\r\n\r\nTW_NokiaLCD e;\r\n\r\n";
// Here e is of another class, with lcd_ methods, so this block belongs with kDisplayStart08x and
// the drawing calls in ValueDisplay.
constexpr std::string_view kIncludes08x =
    "#include <Tidewarden_Globals.h>\r\n#include <Time.h>\r\n#include <OneWire.h>\r\n"
    "#include <Phillips6610LCDInv.h>\r\n#include <avr/pgmspace.h>\r\n"
    "#include <Tidewarden_EEPROM.h>\r\n\r\n\r\nPhillips6610LCDInv e;\r\n\r\n";
// The brace opened here is closed by the first character of kLoopStart.
constexpr std::string_view kSetupStart = "void setup()\r\n{\r\n";
constexpr std::string_view kDisplayStart09x =
    "    e.Init();\r\n    e.Clear(COLOR_WHITE,0,0,132,132);\r\n    e.BacklightOn();\r\n\r\n";
constexpr std::string_view kDisplayStart08x =
    "    e.lcd_init();\r\n    e.lcd_clear(COLOR_WHITE,0,0,132,132);\r\n"
    "    e.lcd_BacklightOn();\r\n\r\n";
constexpr std::string_view kCheckValue = "    InternalMemory.IMCheck_write(0x5457494D);\r\n";
// Closes setup() and leaves loop() open; kSuccessScreen, or the last entry of DisplayLines,
// supplies the closing brace.
constexpr std::string_view kLoopStart = "}\r\n\r\nvoid loop()\r\n{\r\n";
constexpr std::string_view kSuccessScreen =
    "    // display success screen\r\n"
    "    e.DrawText(COLOR_BLACK, COLOR_WHITE, MENU_START_COL, MENU_START_ROW*2, "
    "\"Internal Memory Set\");\r\n"
    "    e.DrawText(COLOR_BLACK, COLOR_WHITE, MENU_START_COL, MENU_START_ROW*4, "
    "\"Now load your\");\r\n"
    "    e.DrawText(COLOR_BLACK, COLOR_WHITE, MENU_START_COL, MENU_START_ROW*5, "
    "\"   TW code file\");\r\n"
    "    delay(5000);\r\n}\r\n";

// The end of the first screen of values and of the second one.
constexpr std::string_view kNextScreen =
    "\r\n    delay(10000);\r\n    e.lcd_clear(COLOR_WHITE,0,0,132,132);\r\n";

// One line of the 0.8.x value display: a sprintf of stored values into buf,
// then its draw at a screen row, then what follows it. A long sprintf goes on
// over continuation lines of valuesPerLine values each, indented by indent blanks.
struct DisplayLine {
    // Goes unchanged into a quoted string in the sketch, so it must be valid there as it stands.
    // It needs one conversion per entry in locations; a percent sign to be shown is written %%.
    std::string_view format;
    // Names without their suffix: "PHMax" becomes InternalMemory.PHMax_read().
    std::vector<std::string_view> locations;
    // Sketch source, not a number: an expression such as MENU_START_ROW*2 is worked out when the
    // sketch is compiled.
    std::string_view row;
    std::string after = {};
    // With 0 all values stay on the line of the sprintf, and indent is not used.
    std::size_t valuesPerLine = 0;
    std::size_t indent = 0;
};

// The order is the order of drawing. The PH entry ends the first screen after ten lines, and the
// other seven make up the second. The text after the last entry also closes loop(), so a new line
// has to go before that entry. The array size must match the list: with too few entries, the
// leftover ones would still produce empty sprintf calls.
const std::array<DisplayLine, 17>& DisplayLines() {
    static const std::array<DisplayLine, 17> lines{{
        {"MH %2d:%02d-%2d:%02d,%d",
         {"MHOnHour", "MHOnMinute", "MHOffHour", "MHOffMinute", "MHDelay"},
         "MENU_START_ROW",
         {},
         2,
         41},
        {"Std %2d:%02d-%2d:%02d",
         {"StdLightsOnHour", "StdLightsOnMinute", "StdLightsOffHour", "StdLightsOffMinute"},
         "MENU_START_ROW*2",
         {},
         2,
         42},
        {"LED A: %d%% D: %d%%", {"LEDPWMActinic", "LEDPWMDaylight"}, "MENU_START_ROW*3"},
        {"WM1: %ds", {"WM1Timer"}, "MENU_START_ROW*4"},
        {"WM2: %ds", {"WM2Timer"}, "MENU_START_ROW*5"},
        {"F: %ds", {"FeedingTimer"}, "MENU_START_ROW*6"},
        {"S: %ds", {"LCDTimer"}, "MENU_START_ROW*7"},
        {"H On: %d -> %d", {"HeaterTempOn", "HeaterTempOff"}, "MENU_START_ROW*9"},
        {"C On: %d -> %d", {"ChillerTempOn", "ChillerTempOff"}, "MENU_START_ROW*10"},
        {"PH %d - %d", {"PHMax", "PHMin"}, "MENU_START_ROW*11", std::string(kNextScreen) + "\r\n"},
        {"OH: %dF", {"OverheatTemp"}, "MENU_START_ROW"},
        {"ATO L: %ds (%dh)", {"ATOTimeout", "ATOHourInterval"}, "MENU_START_ROW*2"},
        {"ATO H: %ds (%dh)", {"ATOHighTimeout", "ATOHighHourInterval"}, "MENU_START_ROW*3", "\r\n"},
        {"DP1: %2d:%02d", {"DP1OnHour", "DP1OnMinute"}, "MENU_START_ROW*5"},
        {"     %ds", {"DP1Timer"}, "MENU_START_ROW*6"},
        {"DP2: %2d:%02d", {"DP2OnHour", "DP2OnMinute"}, "MENU_START_ROW*7"},
        {"     %ds", {"DP2Timer"}, "MENU_START_ROW*8", std::string(kNextScreen) + "}\r\n\r\n"},
    }};
    return lines;
}

// Section 9 for 0.8.x: shows the stored values on two screens, over and over.
std::string ValueDisplay() {
    // One buffer serves every line, as each sprintf is drawn before the next one overwrites it.
    std::string text = "    // display the values\r\n    char buf[128];\r\n";
    for (const DisplayLine& line : DisplayLines()) {
        text += "    sprintf(buf, \"";
        text += line.format;
        text += '"';
        for (std::size_t i = 0; i < line.locations.size(); ++i) {
            // Breaks fall before every valuesPerLine-th value but not before the first. The five
            // MH values at two per line break at i = 2 and i = 4, giving rows of 2, 2 and 1.
            const bool breaks = line.valuesPerLine != 0 && i != 0 && i % line.valuesPerLine == 0;
            text += breaks ? ",\r\n" + std::string(line.indent, ' ') : std::string(", ");
            text += "InternalMemory.";
            text += line.locations[i];
            text += "_read()";
        }
        text += ");\r\n    e.lcd_draw_text(COLOR_BLACK, COLOR_WHITE, MENU_START_COL, ";
        text += line.row;
        text += ", buf);\r\n";
        text += line.after;
    }
    return text;
}

// Section 6: one write per location, in table order.
std::string WriteLines(const MemoryTable& table) {
    std::string text;
    for (const MemoryLocation& row : table.rows()) {
        text += "    InternalMemory.";
        text += row.writeFunction;
        // The value is asked of the table because a temperature row's own value is only an index
        // into its list.
        text += "(" + std::to_string(table.StoredValue(row)) + ");\r\n";
    }
    return text;
}

}  // namespace

WrittenFile WriteMemorySketch(const MemoryTable& table, CustomColors colors,
                              std::string_view sketchbookFolder, Clock& clock, Prompter& prompter,
                              FileDestination destination) {
    // This one flag picks the extension, includes, display calls and loop body, so that they
    // agree; a mixture would call methods that e does not have.
    const bool library09x = table.generation() == LibraryGeneration::V09x;
    GeneratedFile generated(clock, destination);
    return WriteGeneratedFile(generated, prompter, kSketchFailureLead, [&](GeneratedFile& file) {
        // Start comes before any Write, as it sets the name prefix, folder and extension.
        file.Start(kMemorySketchPrefix, sketchbookFolder,
                   library09x ? kInoExtension : kPdeExtension);
        file.Write(file.Banner());
        file.Write(kBannerEnd);
        file.Write(kFeaturesInclude);
        // For 0.8.x the color setting has no effect.
        if (library09x && colors == CustomColors::On) {
            file.Write(kColorIncludes);
        }
        file.Write(library09x ? kIncludes09x : kIncludes08x);
        file.Write(kSetupStart);
        file.Write(library09x ? kDisplayStart09x : kDisplayStart08x);
        file.Write(WriteLines(table));
        // The check value follows all the location writes, and a 0.8.x sketch gets none.
        if (library09x) {
            file.Write(kCheckValue);
        }
        file.Write(kLoopStart);
        if (library09x) {
            file.Write(kSuccessScreen);
        } else {
            file.Write(ValueDisplay());
        }
    });
}

GenerationPreview PreviewMemorySketch(const MemoryTable& table, CustomColors colors,
                                      std::string_view sketchbookFolder, Clock& clock,
                                      Prompter& prompter) {
    // Sharing the writer with Generate keeps the preview's content in step with any change to the
    // sketch.
    const WrittenFile sketch = WriteMemorySketch(table, colors, sketchbookFolder, clock, prompter,
                                                 FileDestination::Memory());
    GenerationPreview preview;
    // An entry is added even when the sketch was not built, so built, not the number of files,
    // tells whether it succeeded.
    preview.files.push_back(CompareWithNewestSketch(sketch, sketchbookFolder, kMemorySketchPrefix));
    preview.built = sketch.written;
    return preview;
}
