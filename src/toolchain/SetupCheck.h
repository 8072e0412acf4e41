// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <string>
#include <string_view>
#include <vector>

#include "shell/ArduinoPaths.h"
#include "shell/LibraryVersion.h"
#include "toolchain/SetupReport.h"
#include "toolchain/ToolVersions.h"

struct ArduinoEnvironment;
struct ProgramState;
struct Services;
class ProcessRunner;
class SerialPorts;
class SystemChecks;
class SystemFolders;

// The note the window shows at start when the main job cannot be done.
inline constexpr std::string_view kSetupIncompleteNote = "Setup incomplete: see Help > Check Setup";

// What the setup check looks at besides the system, taken from the program's
// records where they live (the user interface thread).
struct SetupInputs {
    ArduinoPaths paths;
    LibraryVersion libraryVersion;
    bool standardMode = false;
    std::string sketchKind;            // "controller sketch" or "standard sketch"
    std::vector<std::string> headers;  // what that sketch includes
    std::string settingsFile;          // where the settings are kept
};

// The inputs from the program's records now: the sketch a Generate would
// write is built in memory and its includes taken.
SetupInputs SetupInputsOf(const ProgramState& program, Services& services);

// The services the check works through; none of them asks the user anything,
// so the check may run on a worker thread.
struct SetupCheckServices {
    SystemFolders& folders;
    ProcessRunner& runner;
    SerialPorts& serial;
    SystemChecks& checks;
};

// The services of a run, for the check.
SetupCheckServices SetupCheckServicesOf(Services& services);

// Checks the whole setup and reports each item: the tools, found again now,
// with their versions (each tool asked within the limits; the cancel flag
// ends a tool at once); the sketch's headers where the Arduino build looks
// for them; the serial ports and whether this user may open them (no port is
// opened); the settings file's folder and the keyring.
SetupReport CheckSetup(const SetupInputs& inputs, SetupCheckServices& services,
                       const CheckLimits& limits = {}, const std::atomic<bool>* cancel = nullptr);

// Whether the window's start-up note is due: no way to compile, or no
// Tidewarden library, as the start found them (no tool is started for it).
bool SetupIncomplete(const ArduinoEnvironment& arduino);
