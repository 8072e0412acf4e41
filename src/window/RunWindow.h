// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/CmdLineParams.h"

struct Services;

// Whether the environment names a display to open the window on (DISPLAY,
// WAYLAND_DISPLAY or QT_QPA_PLATFORM).
bool DisplayConfigured();

// Builds the program's records from the switches and the store, opens the
// main window on them and runs it until it closes, with the platform's
// services and the window's own message boxes. The exit status; a display
// that cannot be opened is reported in one line and gives 1.
int RunWindow(int& argc, char** argv, const CmdLineParams& params, const Services& platform);
