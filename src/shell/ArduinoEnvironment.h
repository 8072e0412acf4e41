// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "shell/ArduinoPaths.h"
#include "shell/GeneratedFile.h"
#include "shell/LibraryVersion.h"
#include "shell/Policies.h"
#include "shell/ToolDiscovery.h"

struct AppSettings;
class FileReplacer;
class ProcessLauncher;
class Prompter;
class SystemFolders;

// The question of the launch step when the launch policy asks.
inline constexpr std::string_view kLaunchQuestion = "Do you want to launch arduino?";

// What the program knows of the Arduino installation for this run.
struct ArduinoEnvironment {
    ArduinoPaths paths;
    LibraryVersion libraryVersion;
    bool ArduinoFound = false;
    std::string ideProgram;     // the IDE executable's full path when found
    ArduinoTools tools;         // the IDE, compiler and uploader found
    bool standardMode = false;  // the window was built for the standard libraries

    // Makes the folders, resolves the library generation and looks for the
    // IDE and the other tools, unless told to skip the IDE (then its folder
    // stays empty, no tool is looked for and ArduinoFound is false).
    void Initialise(const AppSettings& settings, SystemFolders& folders, FileReplacer& files,
                    Prompter& prompter, IdeLookup ide = IdeLookup::Find);

    // Re-resolves the generation and looks for the IDE and the tools again
    // (after the Settings dialog).
    void Refresh(LibraryChoice choice, SystemFolders& folders);

    // Starts the IDE on the sketch as it was written (its path, so its
    // extension, whatever the library generation is now); tells the user
    // when that fails.
    bool LaunchSketch(const SketchName& sketch, ProcessLauncher& launcher,
                      Prompter& prompter) const;

    // After Generate (by the launch policy) or from the Launch button (always);
    // nothing without a sketch or an IDE.
    void LaunchStep(const SketchName& sketch, LaunchTrigger trigger, LaunchPolicy policy,
                    ProcessLauncher& launcher, Prompter& prompter) const;
};

// Starts a new instance of this program with no arguments.
bool RestartProgram(SystemFolders& folders, ProcessLauncher& launcher, Prompter& prompter);
