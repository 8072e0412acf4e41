// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <atomic>
#include <functional>
#include <optional>
#include <vector>

#include "serial/ComPortEntry.h"
#include "shell/GeneratedFile.h"
#include "shell/GenerationResult.h"
#include "upload/UploadRun.h"

class MemoryTable;
class Prompter;
class QWidget;
class SettingsStore;
class UploadView;

// The window's Upload: the sketch written as Generate writes it (the memory
// sketch first when the values changed and the user wants them uploaded),
// then the upload in the Upload to Controller dialog; on success the status
// and the port pane, and the memory values noted as uploaded; when no
// controller answered, the list of the ports tested with their reasons.
class UploadCommand {
public:
    // One run of the request (none for the port: the ports are searched);
    // blocking, called on the dialog's worker thread.
    using Runner = std::function<UploadOutcome(const UploadRequest& request, UploadView& view,
                                               const std::atomic<bool>& cancel)>;
    // The request for the sketches written, in upload order, on the port given.
    using RequestFor = std::function<UploadRequest(
        std::vector<SketchName> sketches, bool firstIsMemory, std::optional<ComPortEntry> port)>;
    // The Find Controller list of the ports tested.
    using ShowPorts = std::function<void(const std::vector<ComPortEntry>& ports, QWidget* parent)>;

    struct Services {
        Runner runner;
        RequestFor requestFor;
        ShowPorts showPorts;
        Prompter& prompter;
        SettingsStore& store;
    };

    // What one Upload writes before it uploads.
    struct Job {
        // The Generate of the page or dialog, as its Generate button runs it.
        std::function<GenerationResult()> generate;
        // The memory values the upload concerns; none when it concerns none.
        const MemoryTable* memory = nullptr;
        // generate writes the memory sketch (the Internal Memory dialog).
        bool generatesMemory = false;
        // Writes the memory sketch of the saved values, asked for first when
        // they changed since they were last uploaded (the Controller page).
        std::function<GenerationResult()> generateMemory;
    };

    // The main window's status and port pane.
    struct Window {
        QString portPane;  // the controller found in this run, "ttyUSB0"; empty: none
        std::function<void(const QString& status)> showStatus;
        std::function<void(const QString& port)> setPortPane;
    };

    explicit UploadCommand(Services services);

    // Writes and uploads over parent; the outcome of the last run, none when
    // nothing was uploaded for a Cancel or a sketch not written.
    std::optional<UploadOutcome> Run(QWidget* parent, const Job& job, const Window& window);

    // The port the pane names: "ttyUSB0" is /dev/ttyUSB0, a path stays as it is.
    static std::optional<ComPortEntry> PortOfPane(const QString& pane);

private:
    std::optional<UploadOutcome> Upload(QWidget* parent, const UploadRequest& request,
                                        const Window& window);

    Services services_;
};
