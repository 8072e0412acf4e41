// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/HeadlessUpload.h"

#include <unistd.h>

#include <array>
#include <optional>

#include "cli/HeadlessGenerators.h"
#include "cli/HeadlessRun.h"
#include "cli/HeadlessServices.h"
#include "cli/StopSignals.h"
#include "cli/UploadStepsStream.h"
#include "upload/BoardType.h"
#include "upload/UploadThroughServices.h"

namespace {

// Generates the sketches of a kind, uploads them and turns the outcome into a message and an exit
// status. The generators add each sketch to the context's list, and the upload request is built
// from that list, so the generating comes first and a failure there ends the run before the
// upload. The command form adds the stop signals and the terminal test.
constexpr std::array<std::string_view, 3> kUploadKinds{"controller", "memory", "standard"};

// "ttyUSB0, ttyACM0".
std::string PortNames(const std::vector<ComPortEntry>& ports) {
    std::string names;
    for (const ComPortEntry& port : ports) {
        names += (names.empty() ? "" : ", ") + port.name;
    }
    return names;
}

}  // namespace

bool IsUploadKind(std::string_view kind) {
    for (std::string_view known : kUploadKinds) {
        if (known == kind) {
            return true;
        }
    }
    return false;
}

std::string UploadKinds() {
    // Names the entries by index, so a kind added to the array has to be added here too.
    return std::string(kUploadKinds[0]) + ", " + std::string(kUploadKinds[1]) + " or " +
           std::string(kUploadKinds[2]);
}

int RunUploadHeadless(const CommandLine& line, Services& program, std::ostream& out,
                      std::ostream& err, bool terminal, const std::atomic<bool>& cancel) {
    // "features" has a generator but writes no sketch for a board, so it ends here with 2 before a
    // file is written.
    if (!IsUploadKind(line.kind)) {
        return 2;
    }
    HeadlessServices headless(program);
    Services& services = headless.services();
    // The tools are looked for (none is started) to compile and flash.
    HeadlessContext context = HeadlessContext::Start(services, line, IdeLookup::Find, out);

    // Also true when the kind itself is "memory", since the list then starts with the memory
    // sketch as well.
    const bool memoryFirst = line.kind == "memory" || line.options.withMemory;
    // Runs before the kind's own generator so that the memory sketch stands first in the list.
    if (line.options.withMemory && GenerateMemory(context) != 0) {
        return 1;
    }
    const HeadlessGenerator generate = FindHeadlessGenerator(line.kind);
    // The lookup cannot give nullptr here, as the three upload kinds are all in the generators'
    // table. A status of 0 is not enough: without a sketch there is nothing to upload.
    if (generate(context) != 0 || context.sketches.empty()) {
        return 1;
    }
    // Stays empty without --port; several controllers answering can then end in ChoosePort below.
    std::optional<ComPortEntry> port;
    if (!line.options.port.empty()) {
        port = ComPortEntry::ForDevice(line.options.port);
    }
    UploadRequest request = UploadRequestFor(context.program, context.sketches, memoryFirst, port);
    if (!line.options.board.empty()) {
        // A name that matches no board keeps the one already in the request.
        request.board = BoardChoiceNamed(line.options.board).value_or(request.board);
    }
    UploadOutcome outcome;
    {
        // The block ends the view before the closing message goes to the same stream.
        UploadStepsStream view(err, terminal);
        outcome = RunUploadThroughServices(services, request, view, cancel);
    }
    switch (outcome.result) {
        case UploadOutcome::Result::Uploaded:
            err << outcome.status << '\n';
            return 0;
        case UploadOutcome::Result::Cancelled:
            err << "twgen: stopped; the controller keeps its bootloader, so uploading again is "
                   "safe\n";
            return kUploadStopped;
        case UploadOutcome::Result::ChoosePort:
            err << "twgen: controllers answered on " << PortNames(outcome.ports)
                << "; name the one to upload to with --port DEVICE\n";
            return 1;
        case UploadOutcome::Result::Failed:
            break;
    }
    err << "twgen: " << outcome.sentence << '\n';
    return 1;
}

int RunUploadCommand(const CommandLine& line, Services& program, std::ostream& out,
                     std::ostream& err) {
    // A second signal stops again: the tool running is always ended with its
    // group before the program ends.
    const StopSignals signals(StopSignals::Again::Stops);
    // Standard error is tested, not standard output, because the steps are drawn there; out may be
    // redirected without changing them.
    return RunUploadHeadless(line, program, out, err, ::isatty(STDERR_FILENO) == 1, signals.stop());
}
