// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/ProgramState.h"

#include "features/FeatureCommands.h"
#include "shell/Services.h"

// Builds the run's records in dependency order and refills them from the store on request. The
// settings are settled first because the Arduino environment is initialised from them, and the
// installed features are read after that because they need its libraries folder.
ProgramState ProgramState::Start(const CmdLineParams& params, Services& services, IdeLookup ide) {
    ReportSetAsideStore(services.store, services.prompter);
    ProgramState program;
    program.commandLine = params;
    program.settings = AppSettings::Settle(params, services.store);
    program.arduino.Initialise(program.settings, services.folders, services.files,
                               services.prompter, ide);
    ReadInstalledFeatures(program.features, program.arduino.paths.LibrariesFolder);
    program.relay.Load(services.store);
    program.options.LoadTemperatureUnit(services.store);
    return program;
}

void ProgramState::StartWindowRun() {
    relay.ResetMasks();
}

void ProgramState::LoadSavedValues(LibraryMode pages, SettingsStore& store, Prompter& prompter) {
    if (pages == LibraryMode::Standard) {
        standard.LoadSaved(store, prompter);
        return;
    }
    features.LoadFromSettings(store);
    // Takes the features just loaded, so it has to follow the line above.
    options.Refresh(features);
    options.LoadTemperatureUnit(store);
    relay.Load(store);
    menu.Load(store);
}
