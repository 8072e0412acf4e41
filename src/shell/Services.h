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

    // The same services with other message boxes, or another way to start
    // programs.
    Services With(Prompter& other) const {
        return {store,  other, clock,  launcher, folders,  secrets,
                serial, files, runner, checks,   temporary};
    }
    Services With(ProcessLauncher& other) const {
        return {store,  prompter, clock,  other,  folders,  secrets,
                serial, files,    runner, checks, temporary};
    }
};
