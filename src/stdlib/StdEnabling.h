// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "stdlib/StdConfig.h"

enum class StdWavemaker { WM1, WM2 };

// The wavemaker's interval edit with its spinner and its "Always On" box.
struct WavemakerControls {
    bool intervalEnabled = true;
    bool alwaysOnEnabled = true;
    bool alwaysOnChecked = false;
};

// Which of the page's controls are enabled, for the "Disable" boxes and the
// wavemaker intervals shown. The overheat list, the feeding and screen
// timeouts, the unit and the "Web Banner" box are always enabled.
struct StdEnabling {
    bool atoTimeout = true;      // the ATO timeout edit and its spinner
    bool standardLights = true;  // the standard light times
    bool metalHalides = true;    // the metal halide times, the delay edit and its spinner
    bool chiller = true;         // the chiller lists
    bool heater = true;          // the heater lists
    WavemakerControls wm1;
    WavemakerControls wm2;
};

// "Always On" is checked exactly when the interval is 0; the interval can be
// edited only when it is nonzero and the wavemaker is not disabled; "Always
// On" can be changed only when the wavemaker is not disabled.
WavemakerControls WavemakerRule(bool disabled, int interval);

StdEnabling EnablingRules(const StdPorts& disableBoxes, int wm1Interval, int wm2Interval);

// The rules for the settings' own disable values and intervals, as after
// defaults or saved values.
StdEnabling EnablingRules(const StdConfig& config);

// The "Disable" box of a wavemaker was clicked: unlike the other ports, its
// disable value follows the box at once. What its controls show now.
WavemakerControls WavemakerDisableClicked(StdWavemaker wavemaker, bool checked, StdConfig& config);

// The interval each wavemaker had when its "Always On" box was last checked.
struct AlwaysOnMemory {
    std::array<int, 2> intervals{};  // by StdWavemaker
};

// The "Always On" box of a wavemaker was clicked and is now checked or not:
// checking keeps the interval in mind and makes it 0; clearing brings the
// kept interval back, or the default interval when the kept one is not
// positive.
void AlwaysOnClicked(StdWavemaker wavemaker, bool checked, StdConfig& config,
                     AlwaysOnMemory& memory);
