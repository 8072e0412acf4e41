// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "shell/AppSettings.h"

struct ArduinoEnvironment;
class Prompter;
class SystemFolders;

inline constexpr std::string_view kIdeFoundText = "Found";
inline constexpr std::string_view kIdeMissingText = "MISSING";

// Which program the IDE check found (an Arduino IDE 2 shows as such), or
// what it looked for.
std::string IdeProgramText(std::string_view ideProgram);
inline constexpr std::string_view kClearSettingsQuestion =
    "This will erase ALL saved settings in the settings file.\n\nAre you sure?";
inline constexpr std::string_view kSettingsCleared = "The saved settings have been cleared.";
inline constexpr std::string_view kSettingsNotCleared = "Unable to delete the settings file.";
inline constexpr std::string_view kRestartQuestion =
    "A program restart is required to switch library mode.\n\nDo you want to restart now?";
inline constexpr std::string_view kRestartLaterNote =
    "The library mode will be switched the next time you run this program.";
inline constexpr std::string_view kRestartCaptionSuffix = " - Restart Required to Switch Modes";

// "Dev Library Version:" can be chosen only for the development libraries;
// a list that cannot be chosen keeps its selection.
inline bool LibraryVersionChoosable(LibraryMode mode) {
    return mode == LibraryMode::Development;
}

// "Clear Settings": asks first, then erases the whole store at once (Cancel
// does not bring it back) and tells the result. True when it was erased.
bool ClearSettings(SettingsStore& store, Prompter& prompter);

// What OK in the Settings dialog works on: the main window's settings and
// restart flag, the Arduino environment, and how the Features page is read
// again from the installed header (empty for a window in standard mode).
struct SettingsConfirmation {
    AppSettings& current;
    bool& restartFlag;
    ArduinoEnvironment& arduino;
    SettingsStore& store;
    SystemFolders& folders;
    Prompter& prompter;
    std::function<void()> reloadFeatures;
};

// What the main window does after OK: nothing more, close now to restart, or
// note in its caption and File menu that a restart is still due.
enum class RestartChoice { None, Now, Later };

// OK in the Settings dialog: each value that differs becomes current and is
// written to the store (a new mode sets the restart flag); the IDE is looked
// for again and the library generation resolved anew; the Features page is
// read again; then, with the restart flag set, the user is asked whether to
// restart now. Declining tells when the mode switches and clears the flag.
RestartChoice ConfirmSettings(const AppSettings& chosen, SettingsConfirmation& confirmation);

// After an import was written: the settings are read from the store again as
// at the start, each value the command line set keeping the one in effect,
// and become current without being written again. Then as after OK: the IDE,
// the library generation and the Features page, and the restart question when
// the import changed the mode to one the window does not run in.
RestartChoice ApplyImportedSettings(const CmdLineParams& params,
                                    SettingsConfirmation& confirmation);
