// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/GenerationInputs.h"

#include "program/ProgramState.h"

// Builds the inputs of each kind of generation from the program's records. The controller and
// memory inputs are made separately from the context they run in.
GenerationContext GenerationContextOf(Services& services, const ProgramState& program,
                                      std::function<void(const GenerationResult&)> showStatus) {
    return {services, program.settings, program.arduino, std::move(showStatus)};
}

ControllerGeneration ControllerGenerationOf(ProgramState& program) {
    return {.features = program.features,
            .relay = program.relay,
            .options = program.options,
            .menu = program.menu,
            .lastSketch = program.controllerSketch,
            .readMasks = {}};
}

MemoryGeneration MemoryGenerationOf(const ProgramState& program, SettingsStore& store) {
    // The library generation and temperature unit go in when the table is made, before any value
    // is loaded.
    MemoryGeneration generation{
        MemoryTable(program.arduino.libraryVersion.generation, program.options.temperatureUnit),
        program.features.IsOn(Feature::COLORS_PDE) ? CustomColors::On : CustomColors::Off};
    // The stored values fill this new table, and the program's records are only read.
    generation.table.Load(store);
    return generation;
}
