// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "shell/Generation.h"
#include "shell/GenerationPreview.h"
#include "sketch/ControllerSketch.h"

// The Controller page's records one Generate works on.
struct ControllerGeneration {
    FeatureSet& features;
    RelayConfig& relay;
    const ControllerOptions& options;
    const CustomMenu& menu;
    // The last controller sketch started, kept for the launch step.
    SketchName& lastSketch;
    // Reads the Main Relay page's mode boxes into the masks; none without a window.
    std::function<void(RelayConfig&)> readMasks;
};

// The Generate action of the Controller page: the generation rules, the
// features header (its failure does not stop the sketch), the masks, the
// sketch, the status text, saving by the save policy (SaveControllerSettings),
// then the launch step
// whatever happened before. The Generate button's launch step is part of this
// action, so the window does not run its own after it on the Controller tab.
// The result lists the header too when it was written.
GenerationResult GenerateControllerSketch(ControllerGeneration& page, GenerationContext& context);

// What the Generate action would write, built on copies of the page's records
// in memory: the header (the carried-through defines kept, as the note says)
// and the sketch (stored secrets masked) beside the files on disk. Nothing is
// written, saved, asked or launched, and the page's records stay as they were.
GenerationPreview PreviewControllerSketch(const ControllerGeneration& page,
                                          GenerationContext& context);
