#include "cli/HeadlessGenerators.h"
#include "cli/HeadlessRun.h"
#include "memory/MemorySketch.h"
#include "memory/MemoryTable.h"

// The internal-memory sketch from the saved values, in the unit of --celsius.
int GenerateMemory(HeadlessContext& context) {
    const ProgramState& program = context.program;
    MemoryTable table(program.arduino.libraryVersion.generation, context.options.celsius
                                                                     ? TemperatureUnit::Celsius
                                                                     : TemperatureUnit::Fahrenheit);
    table.Load(context.services.store);
    const CustomColors colors =
        program.features.IsOn(Feature::COLORS_PDE) ? CustomColors::On : CustomColors::Off;
    const WrittenFile sketch =
        WriteMemorySketch(table, colors, program.arduino.paths.SketchbookFolder,
                          context.services.clock, context.services.prompter);
    if (!sketch.written) {
        return 1;
    }
    context.written << sketch.name.path << '\n';
    return 0;
}
