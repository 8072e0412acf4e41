// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "program/ProgramState.h"
#include "shell/Services.h"
#include "upload/UploadRun.h"
#include "upload/UploadView.h"

// The tools an upload runs, from those found: arduino-cli with its AVR core,
// else the IDE 1.x's command line; avrdude with the configuration it needs.
UploadTools UploadToolsFrom(const ArduinoTools& found);

// The request for uploading the sketches just written, in upload order:
// the board choice of the settings, the sketchbook, the tools found.
UploadRequest UploadRequestFor(const ProgramState& program, std::vector<SketchName> sketches,
                               bool firstIsMemory, std::optional<ComPortEntry> port);

// Runs the upload through the program's services (the tools through its
// process runner, the signature over its serial ports, private temporary
// folders, a real pause). Blocking: call it from a worker thread; the view
// is called on that thread. Cancel ends the tool running and its group.
UploadOutcome RunUploadThroughServices(Services& services, const UploadRequest& request,
                                       UploadView& view, const std::atomic<bool>& cancel);

// Whether anything can compile here (arduino-cli, or the IDE 1.x command
// line), and when not, the one sentence saying what to install (as Check Setup says it).
std::optional<std::string> WhyNoUpload(const ProgramState& program);
