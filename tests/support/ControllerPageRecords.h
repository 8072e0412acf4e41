// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "features/FeatureSet.h"
#include "sketch/ControllerOptions.h"
#include "sketch/ControllerSketchGeneration.h"
#include "sketch/CustomMenu.h"
#include "sketch/RelayConfig.h"

// The Controller page's records as a test sets them, and the page a Generate
// or a preview works on.
struct ControllerPageRecords {
    ControllerGeneration Page() {
        return {.features = features,
                .relay = relay,
                .options = options,
                .menu = menu,
                .lastSketch = lastSketch,
                .readMasks = readMasks};
    }

    FeatureSet features;
    RelayConfig relay;
    ControllerOptions options;
    CustomMenu menu;
    SketchName lastSketch;
    std::function<void(RelayConfig&)> readMasks;
};
