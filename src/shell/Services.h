// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/Clock.h"
#include "shell/FileReplacer.h"
#include "shell/ProcessLauncher.h"
#include "shell/ProcessRunner.h"
#include "shell/Prompter.h"
#include "shell/SecretProtector.h"
#include "shell/SerialPorts.h"
#include "shell/SettingsStore.h"
#include "shell/SystemChecks.h"
#include "shell/SystemFolders.h"
#include "shell/TemporaryFolders.h"

// The platform services one run of the program works through.
struct Services {
    SettingsStore& store;
    Prompter& prompter;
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
