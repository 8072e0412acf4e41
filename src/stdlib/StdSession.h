// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/GeneratedFile.h"
#include "stdlib/StdEnabling.h"

// What the Standard Libraries page keeps for this run only.
struct StdSession {
    AlwaysOnMemory alwaysOn;
    SketchName lastSketch;  // set the moment a sketch's name is formed, for the launch step
};
