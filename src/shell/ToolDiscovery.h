// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

class SystemFolders;

// Where the Arduino tools are looked for besides the program search path.
struct ToolSearch {
    std::string ideFolder;  // IdeFolder, where the IDE may be unpacked
    std::string home;       // for ~/.local/bin and ~/.arduino15; empty: neither is looked in
};

// The Arduino tools found, each by its full path; empty when not found.
struct ArduinoTools {
    std::string ide1;      // the Arduino IDE 1.x ("arduino")
    std::string ide1Root;  // its installation (libraries, hardware); empty when not known
    std::string ide2;      // the Arduino IDE 2 ("arduino-ide" or its AppImage)
    std::string cli;       // arduino-cli
    std::string avrdude;
    std::string avrdudeConfig;  // the avrdude.conf to give it (-C); empty: it finds its own
    std::string dataFolder;     // the data folder of arduino-cli and the IDE 2 (~/.arduino15)
    std::string avrCore;        // the newest AVR core in the data folder; empty when none

    // What Launch starts: the IDE 1.x, else the IDE 2; empty when neither.
    const std::string& IdeProgram() const { return ide1.empty() ? ide2 : ide1; }

    // Whether a sketch can be compiled without a window: the IDE 1.x's
    // command line, or arduino-cli with the AVR core.
    bool CanCompile() const { return !ide1.empty() || (!cli.empty() && !avrCore.empty()); }
};

// Finds the tools, without starting any of them:
// - the IDE 1.x: "arduino" in the IDE folder when it is an executable there,
//   else on the search path; its installation is the folder it lies in (with
//   links followed) when that holds hardware/ or lib/, or PREFIX/share/arduino
//   for a program in PREFIX/bin (Debian's package);
// - the IDE 2: "arduino-ide" on the search path, else the newest executable
//   "arduino-ide*.AppImage" in the IDE folder (by the version in its name);
// - arduino-cli: on the search path, else in ~/.local/bin, else beside an
//   unpacked IDE 2 (resources/app/lib/backend/resources/arduino-cli);
// - avrdude: on the search path (it finds its own avrdude.conf), else the
//   newest under ~/.arduino15/packages/arduino/tools/avrdude/*/bin, else the
//   IDE 1.x's hardware/tools/avr/bin, each with the etc/avrdude.conf beside;
// - the AVR core: the newest ~/.arduino15/packages/arduino/hardware/avr/*/.
ArduinoTools FindArduinoTools(const ToolSearch& search, SystemFolders& folders);

// The IDE program Launch starts, as FindArduinoTools finds it: the IDE 1.x,
// else the IDE 2.
std::optional<std::string> FindArduinoIde(std::string_view folder, SystemFolders& folders);

// The search of the Arduino tools from the IDE folder and the user's home.
ToolSearch ToolSearchFor(std::string_view ideFolder, SystemFolders& folders);

// Whether a comes before b when runs of digits compare as numbers, so that
// arduino-ide_2.10.0 comes after arduino-ide_2.9.1.
bool VersionLess(std::string_view a, std::string_view b);
