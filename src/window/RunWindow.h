// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/CmdLineParams.h"

class Clock;
class FileReplacer;
class ProcessLauncher;
class ProcessRunner;
class SecretProtector;
class SerialPorts;
class SettingsStore;
class SystemChecks;
class SystemFolders;
class TemporaryFolders;

// The platform's services the window works through; the window brings its
// own message boxes.
struct WindowPlatform {
    SettingsStore& store;
    Clock& clock;
    ProcessLauncher& launcher;
    SystemFolders& folders;
    SecretProtector& secrets;
    SerialPorts& serial;
    FileReplacer& files;
    ProcessRunner& runner;
    SystemChecks& checks;
    TemporaryFolders& temporary;
};

// Whether the environment names a display to open the window on (DISPLAY,
// WAYLAND_DISPLAY or QT_QPA_PLATFORM).
bool DisplayConfigured();

// Builds the program's records from the switches and the store, opens the
// main window on them and runs it until it closes. The exit status; a display
// that cannot be opened is reported in one line and gives 1.
int RunWindow(int& argc, char** argv, const CmdLineParams& params, const WindowPlatform& platform);
