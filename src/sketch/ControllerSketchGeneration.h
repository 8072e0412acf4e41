#pragma once

#include <functional>
#include <string_view>

#include "sketch/ControllerSketch.h"

struct AppSettings;
struct ArduinoEnvironment;
struct Services;

// The models and services one Generate on the Controller page works on.
struct ControllerGeneration {
    Services& services;
    const AppSettings& settings;
    const ArduinoEnvironment& arduino;
    FeatureSet& features;
    RelayConfig& relay;
    const ControllerOptions& options;
    const CustomMenu& menu;
    // The last controller sketch started, kept for the status text and the launch step.
    SketchName& lastSketch;
    // Reads the Main Relay page's mode boxes into the masks; none without a window.
    std::function<void(RelayConfig&)> readMasks;
    // Shows the status text after a written sketch, and the Launch button when asked.
    std::function<void(std::string_view statusText, bool showLaunch)> showStatus;
};

// What one Generate wrote.
struct ControllerGenerationResult {
    bool headerWritten = false;
    bool sketchWritten = false;
};

// The Generate action of the Controller page: the generation rules, the
// features header (its failure does not stop the sketch), the masks, the
// sketch, the status text, saving by the save policy, then the launch step
// whatever happened before. The Generate button's launch step is part of this
// action, so the window does not run its own after it on the Controller tab.
ControllerGenerationResult GenerateControllerSketch(ControllerGeneration& generation);
