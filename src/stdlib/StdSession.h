#pragma once

#include <string>

#include "sketch/GeneratedFile.h"
#include "stdlib/StdEnabling.h"

// What the Standard Libraries page keeps for this run only, and what its last
// Generate left for the main window.
struct StdSession {
    AlwaysOnMemory alwaysOn;
    SketchName lastSketch;       // set the moment a sketch's name is formed
    std::string status;          // the status text after a successful Generate
    bool launchVisible = false;  // whether the Launch button shows
};
