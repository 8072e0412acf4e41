// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "memory/MemorySketch.h"
#include "memory/MemoryTable.h"
#include "shell/Generation.h"
#include "sketch/ControllerSketchGeneration.h"

class SettingsStore;
struct ProgramState;

// What each kind of Generate works on, taken from the program's records in
// this one place for the window's pages and the headless run alike.

// What every Generate works with besides its own records; showStatus as
// GenerationContext says (none in a headless run).
GenerationContext GenerationContextOf(Services& services, const ProgramState& program,
                                      std::function<void(const GenerationResult&)> showStatus = {});

// The Controller page's Generate: the features, relay, options and menu of
// the run and its last controller sketch; no mode boxes to read.
ControllerGeneration ControllerGenerationOf(ProgramState& program);

// What the internal-memory sketch is written from.
struct MemoryGeneration {
    MemoryTable table;    // the saved values, in the rows of the library generation
    CustomColors colors;  // the custom colour headers, by the COLORS_PDE feature
};

// The saved "Internal Memory" values for the run's library generation in the
// controller options' temperature unit, and the colour headers its features ask for.
MemoryGeneration MemoryGenerationOf(const ProgramState& program, SettingsStore& store);
