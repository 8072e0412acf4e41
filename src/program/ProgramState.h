// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "features/FeatureSet.h"
#include "shell/AppSettings.h"
#include "shell/ArduinoEnvironment.h"
#include "shell/CmdLineParams.h"
#include "shell/GeneratedFile.h"
#include "sketch/ControllerOptions.h"
#include "sketch/CustomMenu.h"
#include "sketch/RelayConfig.h"
#include "stdlib/StdConfig.h"
#include "stdlib/StdSession.h"

class Prompter;
class SettingsStore;
struct Services;

// The program-wide records of one run, built in one place at start-up for the
// window and the headless run alike. The Wifi and portal credentials are not
// copied here: every Generate and each credentials dialog reads them from the
// store, so a change made since start-up is never missed.
struct ProgramState {
    CmdLineParams commandLine;    // the switches, which still win when the store is read again
    AppSettings settings;         // the command line, then the store
    ArduinoEnvironment arduino;   // the folders, the library generation, the IDE
    FeatureSet features;          // the installed header, or the defaults when it cannot be read
    RelayConfig relay;            // the "Main Relay" section as saved
    ControllerOptions options;    // the stored temperature unit; the rest follows the features
    CustomMenu menu;              // the default entries; the saved ones come with "Saved Values"
    SketchName controllerSketch;  // the last controller sketch started, for the launch step
    StdConfig standard;           // the standard page's values: the defaults until loaded
    StdSession standardSession;   // what the standard page keeps for this run only

    // Tells where an unreadable store was kept, settles the settings, makes
    // the folders, resolves the library generation and looks for the IDE (as
    // ide says), then reads the features, the relay and the temperature unit.
    // Reads the store and never writes it.
    static ProgramState Start(const CmdLineParams& params, Services& services,
                              IdeLookup ide = IdeLookup::Find);

    // The window's run in the development mode starts from the saved ports
    // but the library's default masks; the saved masks come back through
    // "Saved Values". A headless run writes the saved masks.
    void StartWindowRun();

    // The records the pages of the mode show, read from the store again (after
    // an import): the standard values through the page's range check, or the
    // features (the controller options following them), the temperature unit,
    // the relay with its saved masks and the saved custom menu.
    void LoadSavedValues(LibraryMode pages, SettingsStore& store, Prompter& prompter);
};
