#pragma once

#include "features/FeatureSet.h"
#include "shell/AppSettings.h"
#include "shell/ArduinoEnvironment.h"
#include "sketch/ControllerOptions.h"
#include "sketch/CustomMenu.h"
#include "sketch/GeneratedFile.h"
#include "sketch/RelayConfig.h"
#include "stdlib/StdConfig.h"
#include "stdlib/StdSession.h"

// The program-wide records the window's pages edit and its commands work on,
// alive for the whole run.
struct ProgramRecords {
    AppSettings settings;
    ArduinoEnvironment arduino;
    FeatureSet features;
    RelayConfig relay;
    ControllerOptions options;
    CustomMenu menu;
    StdConfig standard;
    StdSession standardSession;
    SketchName controllerSketch;  // the last controller sketch started
};
