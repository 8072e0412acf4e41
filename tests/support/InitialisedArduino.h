// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/AppSettings.h"
#include "shell/ArduinoEnvironment.h"

// The Arduino environment a start finds with these settings on these folders.
inline ArduinoEnvironment InitialisedArduino(const AppSettings& settings, SystemFolders& folders,
                                             Prompter& prompter) {
    ArduinoEnvironment environment;
    environment.Initialise(settings, folders, prompter);
    return environment;
}
