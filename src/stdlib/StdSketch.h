// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "shell/Generation.h"
#include "shell/GenerationPreview.h"
#include "stdlib/StdConfig.h"
#include "stdlib/StdPageFields.h"
#include "stdlib/StdSession.h"
#include "stdlib/WebBanner.h"

class Clock;
class Prompter;
struct WifiCredentials;

// The standard sketch is always a .pde file.
inline constexpr std::string_view kStdSketchExtension = ".pde";

// The start of every standard sketch's name, before the stamp.
inline constexpr std::string_view kStdSketchPrefix = "TW_";

// The lead of the box shown when the standard sketch cannot be written.
inline constexpr std::string_view kStdSketchFailureLead = "Unable to generate PDE file:\n\n";

// Everything the standard sketch is written from, read at the moment of writing.
struct StdSketchInputs {
    const StdConfig& config;
    const WebBannerLabels& banner;  // written only when config.webBanner is on
    const WifiCredentials& wifi;
};

// Writes the sketch of the fixed standard-libraries layout into a folder of
// its own name in the sketchbook; a failure has been reported when it was not
// written.
WrittenFile WriteStdSketch(const StdSketchInputs& inputs, std::string_view sketchbookFolder,
                           Clock& clock, Prompter& prompter, FileDestination destination);

// The page's Generate: reads the page fields (stopping at a range failure
// before anything is written), takes the "Disable" boxes, reads the web banner
// labels (when the banner is on) and the Wifi credentials from the store,
// writes the sketch, then the status and saving as the save policy says; then
// the launch step with the last sketch, whatever happened before.
GenerationResult GenerateStdSketch(const StdPageFields& fields, const StdPorts& disableBoxes,
                                   StdConfig& config, StdSession& session,
                                   GenerationContext& context);

// What the page's Generate would write, on a copy of the configuration: the
// fields read through the range check (a failure is shown and nothing is
// built), the sketch built in memory (stored secrets masked) beside the newest
// standard sketch of the sketchbook. Nothing is written, saved or launched.
GenerationPreview PreviewStdSketch(const StdPageFields& fields, const StdPorts& disableBoxes,
                                   StdConfig config, GenerationContext& context);
