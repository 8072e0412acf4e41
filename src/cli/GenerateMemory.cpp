#include "cli/HeadlessRun.h"
#include "features/FeatureCommands.h"
#include "features/FeatureSet.h"
#include "memory/MemorySketch.h"
#include "memory/MemoryTable.h"

namespace {

// Writes the internal-memory sketch from the saved values, in the unit of --celsius.
int GenerateMemory(HeadlessContext& c) {
    MemoryTable table(c.arduino.libraryVersion.generation,
                      c.options.celsius ? TemperatureUnit::Celsius : TemperatureUnit::Fahrenheit);
    table.Load(c.services.store);
    // The custom colours switch as the window reads it at start-up.
    FeatureSet features;
    ReadInstalledFeatures(features, c.arduino.paths.LibrariesFolder);
    const bool colorsPde = features.IsOn(Feature::COLORS_PDE);
    const WrittenFile sketch = WriteMemorySketch(table, colorsPde, c.arduino.paths.SketchbookFolder,
                                                 c.services.clock, c.services.prompter);
    if (!sketch.written) {
        return 1;
    }
    c.written << sketch.name.path << '\n';
    return 0;
}

const bool registered = RegisterHeadlessGenerator("memory", &GenerateMemory);

}  // namespace
