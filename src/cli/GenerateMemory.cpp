#include "cli/HeadlessGenerators.h"
#include "cli/HeadlessRun.h"
#include "memory/MemorySketch.h"
#include "memory/MemoryTable.h"

namespace {

// The saved values, in the unit of --celsius.
MemoryTable SavedTable(HeadlessContext& context) {
    MemoryTable table(
        context.program.arduino.libraryVersion.generation,
        context.options.celsius ? TemperatureUnit::Celsius : TemperatureUnit::Fahrenheit);
    table.Load(context.services.store);
    return table;
}

// The custom colour headers by the COLORS_PDE feature.
CustomColors ColorsOf(const ProgramState& program) {
    return program.features.IsOn(Feature::COLORS_PDE) ? CustomColors::On : CustomColors::Off;
}

}  // namespace

// The internal-memory sketch from the saved values, in the unit of --celsius.
int GenerateMemory(HeadlessContext& context) {
    const ProgramState& program = context.program;
    const WrittenFile sketch = WriteMemorySketch(
        SavedTable(context), ColorsOf(program), program.arduino.paths.SketchbookFolder,
        context.services.clock, context.services.prompter, context.services.files);
    if (!sketch.written) {
        return 1;
    }
    context.written << sketch.name.path << '\n';
    return 0;
}

GenerationPreview PreviewMemory(HeadlessContext& context) {
    const ProgramState& program = context.program;
    return PreviewMemorySketch(SavedTable(context), ColorsOf(program),
                               program.arduino.paths.SketchbookFolder, context.services.clock,
                               context.services.prompter);
}
