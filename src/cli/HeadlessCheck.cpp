// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/HeadlessCheck.h"

#include "cli/HeadlessServices.h"
#include "cli/StopSignals.h"
#include "program/ProgramState.h"
#include "toolchain/SetupCheck.h"

// Builds the program's state from the switches and the settings store, runs the setup check on it
// and turns the report into output and an exit status. The command form adds only the signal
// handling and passes its stop flag on.
int RunCheckHeadless(const CommandLine& line, Services& program, const std::atomic<bool>& stop,
                     std::ostream& out) {
    HeadlessServices headless(program);
    Services& services = headless.services();
    const ProgramState state = ProgramState::Start(line.params, services);
    SetupCheckServices check = SetupCheckServicesOf(services);
    const SetupReport report = CheckSetup(SetupInputsOf(state, services), check, {}, &stop);
    // A stopped check prints no report, so out never carries a partial one.
    if (stop) {
        services.prompter.Inform("stopped");
        return kCheckStopped;
    }
    out << (line.options.json ? ReportJson(report) : ReportText(report)) << std::flush;
    return report.Complete() ? 0 : 1;
}

int RunCheckCommand(const CommandLine& line, Services& program, std::ostream& out) {
    const StopSignals signals(StopSignals::Again::EndsTheProgram);
    return RunCheckHeadless(line, program, signals.stop(), out);
}
