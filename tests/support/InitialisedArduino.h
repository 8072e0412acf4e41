// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/AppSettings.h"
#include "shell/ArduinoEnvironment.h"

// The Arduino environment a start finds with these settings on these folders,
// making the missing ones through files.
inline ArduinoEnvironment InitialisedArduino(const AppSettings& settings, SystemFolders& folders,
                                             FileReplacer& files, Prompter& prompter) {
    ArduinoEnvironment environment;
    environment.Initialise(settings, folders, files, prompter);
    return environment;
}
