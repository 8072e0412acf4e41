// SPDX-License-Identifier: GPL-3.0-or-later
#include "upload/UploadThroughServices.h"

#include <utility>

#include "upload/Pause.h"
#include "upload/SerialSignatureReader.h"

// Joins the program's state and services to the upload run. The tools found are turned into an
// optional compiler and an optional avrdude, and the request carries them along with the settings
// and the port. The run wraps the services, with a signature reader and a pause of its own, and
// returns when the upload has ended. The check for whether an upload is possible picks the tools
// the same way.
UploadTools UploadToolsFrom(const ArduinoTools& found) {
    UploadTools tools;
    // arduino-cli without its AVR core is passed over, even if that leaves no compiler.
    if (!found.cli.empty() && !found.avrCore.empty()) {
        tools.compiler = Compiler{CompilerKind::ArduinoCli, found.cli};
    } else if (!found.ide1.empty()) {
        tools.compiler = Compiler{CompilerKind::Ide1, found.ide1};
    }
    if (!found.avrdude.empty()) {
        tools.avrdude = Avrdude{found.avrdude, found.avrdudeConfig};
    }
    return tools;
}

UploadRequest UploadRequestFor(const ProgramState& program, std::vector<SketchName> sketches,
                               bool firstIsMemory, std::optional<ComPortEntry> port) {
    UploadRequest request;
    request.sketches = std::move(sketches);
    request.firstIsMemory = firstIsMemory;
    request.port = std::move(port);
    request.board = program.settings.UploadBoard;
    request.sketchbookFolder = program.arduino.paths.SketchbookFolder;
    request.tools = UploadToolsFrom(program.arduino.tools);
    return request;
}

UploadOutcome RunUploadThroughServices(Services& services, const UploadRequest& request,
                                       UploadView& view, const std::atomic<bool>& cancel) {
    SerialSignatureReader signatures(services.serial);
    SteadyPause pause;
    UploadServices upload{services.runner,    services.serial, signatures,
                          services.temporary, pause,           view};
    return RunUpload(request, upload, cancel);
}

std::optional<std::string> WhyNoUpload(const ProgramState& program) {
    const UploadTools tools = UploadToolsFrom(program.arduino.tools);
    // Only the compiler decides: a missing avrdude alone gives no sentence here.
    if (tools.compiler) {
        return std::nullopt;
    }
    return MissingToolSentence(tools);
}
