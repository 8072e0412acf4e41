#include "program/ProgramState.h"

#include "features/FeatureCommands.h"
#include "shell/Services.h"

ProgramState ProgramState::Start(const CmdLineParams& params, Services& services, IdeLookup ide) {
    ReportSetAsideStore(services.store, services.prompter);
    ProgramState program;
    program.commandLine = params;
    program.settings = AppSettings::Settle(params, services.store);
    program.arduino.Initialise(program.settings, services.folders, services.prompter, ide);
    ReadInstalledFeatures(program.features, program.arduino.paths.LibrariesFolder);
    program.relay.Load(services.store);
    return program;
}

void ProgramState::StartWindowRun() {
    relay.ResetMasks();
}
