// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/CmdLineParams.h"
#include "shell/LibraryVersion.h"
#include "shell/Policies.h"
#include "shell/SettingsStore.h"

// The program-wide settings, kept in the root section of the store under
// these names as the integers of their codes.
struct AppSettings {
    SavePolicy RegistrySavePrompt = SavePolicy::Ask;
    LaunchPolicy LaunchArduino = LaunchPolicy::Ask;
    LibraryMode DevelopmentLibraries = LibraryMode::Development;
    LibraryChoice DevLibraryVersion = LibraryChoice::Autodetect;
    BoardChoice UploadBoard = BoardChoice::Detect;

    // Command line first, then the store, then the defaults. A stored code
    // out of range reads as the default, except DevelopmentLibraries, which
    // then reads as the standard libraries. A file from before the board
    // choice reads as Detect. Nothing is written back.
    static AppSettings Settle(const CmdLineParams& params, SettingsStore& store);

    // The settings read from the store again as Settle reads them, except that
    // a value the command line set keeps the one in effect here: the switch's,
    // or what the Settings dialog made of it since.
    AppSettings Reread(const CmdLineParams& params, SettingsStore& store) const;

    // The root section's codes.
    static StoredSectionRules StoredRules();
};

// The question asked before saving a page's settings after a generation.
inline constexpr const char* kSaveSettingsQuestion = "Do you want to save these settings?";

// Whether the save policy lets a page save now, asking when it says so.
class Prompter;
bool ShouldSaveSettings(SavePolicy policy, Prompter& prompter);
