#pragma once

#include "shell/CmdLineParams.h"
#include "shell/SettingsStore.h"

// The program-wide settings, kept in the root section of the store.
struct AppSettings {
    int RegistrySavePrompt = 1;    // 0 always save, 1 ask, 2 never
    int LaunchArduino = 1;         // 0 always launch, 1 ask, 2 never
    int DevelopmentLibraries = 1;  // 0 standard libraries, 1 development libraries
    int DevLibraryVersion = 0;     // 0 autodetect, 1 force 0.8.x, 2 force 0.9.x or later

    // Command line first, then the store, then defaults and range checks.
    // Nothing is written back.
    static AppSettings Settle(const CmdLineParams& params, SettingsStore& store);
};

// The question asked before saving a page's settings after a generation.
inline constexpr const char* kSaveSettingsQuestion = "Do you want to save these settings?";

// Whether the save policy lets a page save now, asking when it says so.
class Prompter;
bool ShouldSaveSettings(int registrySavePrompt, Prompter& prompter);
