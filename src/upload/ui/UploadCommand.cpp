// SPDX-License-Identifier: GPL-3.0-or-later
#include "upload/ui/UploadCommand.h"

#include <algorithm>

#include "upload/MemoryFingerprint.h"
#include "upload/ui/UploadDlg.h"
#include "widgets/QtText.h"

namespace {

// Takes one Upload from writing the sketches to showing its result. The sketches are generated
// first, in upload order, and a request is made from them and the port pane. The dialog then runs
// that request, perhaps more than once, and its last outcome updates the window or brings up the
// list of ports. Memory values are recorded last, and only if the outcome says they were uploaded.
constexpr std::string_view kFingerprintNotKept =
    "The memory values were uploaded, but TWGen could not note that in its settings file, so "
    "it will ask about them again.";

}  // namespace

UploadCommand::UploadCommand(Services services) : services_(std::move(services)) {}

std::optional<ComPortEntry> UploadCommand::PortOfPane(const QString& pane) {
    if (pane.isEmpty()) {
        return std::nullopt;
    }
    const std::string name = pane.toStdString();
    return ComPortEntry::ForDevice(name.starts_with('/') ? name : "/dev/" + name);
}

std::optional<UploadOutcome> UploadCommand::Run(QWidget* parent, const Job& job,
                                                const Window& window) {
    std::vector<SketchName> sketches;
    bool memoryFirst = job.generatesMemory;
    // The question needs both the values and a way to write them. A No goes on with the main
    // sketch alone.
    if (job.memory && job.generateMemory) {
        const Answer answer = AskMemoryFirst(*job.memory, services_.store, services_.prompter);
        if (answer == Answer::Cancel) {
            return std::nullopt;
        }
        if (answer == Answer::Yes) {
            const GenerationResult memory = job.generateMemory();
            if (!memory.written) {
                return std::nullopt;
            }
            sketches.push_back(memory.sketch);
            memoryFirst = true;
        }
    }
    // Written after the memory sketch, and added after it too, because the list's order is the
    // upload order.
    const GenerationResult written = job.generate();
    if (!written.written) {
        return std::nullopt;
    }
    sketches.push_back(written.sketch);
    const UploadRequest request =
        services_.requestFor(std::move(sketches), memoryFirst, PortOfPane(window.portPane));
    std::optional<UploadOutcome> outcome = Upload(parent, request, window);
    // The tests run from left to right, so the record is written only once the upload of the
    // values is confirmed. The overall result is not asked: the warning concerns the settings file
    // alone.
    if (outcome && outcome->memoryUploaded && job.memory &&
        !RecordMemoryUpload(*job.memory, services_.store)) {
        services_.prompter.Show(kFingerprintNotKept, MessageIcon::Warning);
    }
    return outcome;
}

std::optional<UploadOutcome> UploadCommand::Upload(QWidget* parent, const UploadRequest& request,
                                                   const Window& window) {
    UploadDlg dialog(
        [this, request](std::optional<ComPortEntry> port, UploadView& view,
                        const std::atomic<bool>& cancel) {
            // Each run works on its own copy, since the dialog may start again with a port the
            // user picked.
            UploadRequest run = request;
            run.port = std::move(port);
            return services_.runner(run, view, cancel);
        },
        request.port, parent);
    dialog.exec();
    std::optional<UploadOutcome> outcome = dialog.outcome();
    if (!outcome) {
        return outcome;
    }
    if (outcome->result == UploadOutcome::Result::Uploaded) {
        window.showStatus(ToQString(outcome->status));
        window.setPortPane(ToQString(outcome->port.name));
    }
    // none_of is true for an empty list, so the first test keeps a run that tested no ports from
    // counting as one that found nothing.
    const bool noneFound = !outcome->ports.empty() &&
                           std::none_of(outcome->ports.begin(), outcome->ports.end(),
                                        [](const ComPortEntry& entry) { return entry.found; });
    if (outcome->result == UploadOutcome::Result::Failed && noneFound) {
        services_.showPorts(outcome->ports, parent);
    }
    return outcome;
}
