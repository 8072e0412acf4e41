// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "shell/GeneratedFile.h"

// What every Generate returns, the same on each tab: the sketch written, the
// status text and whether Launch may show.
struct GenerationResult {
    bool written = false;            // the Generate's sketch was written
    bool complete = false;           // so was every other file of the Generate
    SketchName sketch;               // that sketch; empty when none was written
    std::string status;              // "Success, Generated NAME.EXT" after a written sketch
    bool showLaunch = false;         // written, and the IDE is there to start on it
    std::vector<std::string> files;  // the full path of each file written, in order
};
