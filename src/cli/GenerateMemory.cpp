// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/HeadlessGenerators.h"
#include "cli/HeadlessRun.h"
#include "memory/MemorySketch.h"
#include "program/GenerationInputs.h"

namespace {

// The saved values in the saved temperature unit, or Celsius with --celsius,
// with the colour headers the features ask for.
MemoryGeneration SavedValues(HeadlessContext& context) {
    if (context.options.celsius) {
        context.program.options.temperatureUnit = TemperatureUnit::Celsius;
    }
    return MemoryGenerationOf(context.program, context.services.store);
}

}  // namespace

// The internal-memory sketch from the saved values, in the unit SavedValues takes.
int GenerateMemory(HeadlessContext& context) {
    const MemoryGeneration memory = SavedValues(context);
    const WrittenFile sketch = WriteMemorySketch(
        memory.table, memory.colors, context.program.arduino.paths.SketchbookFolder,
        context.services.clock, context.services.prompter, context.services.files);
    if (!sketch.written) {
        return 1;
    }
    context.written << sketch.name.path << '\n';
    context.sketches.push_back(sketch.name);
    return 0;
}

GenerationPreview PreviewMemory(HeadlessContext& context) {
    const MemoryGeneration memory = SavedValues(context);
    return PreviewMemorySketch(memory.table, memory.colors,
                               context.program.arduino.paths.SketchbookFolder,
                               context.services.clock, context.services.prompter);
}
