#include "cli/HeadlessGenerators.h"
#include "cli/HeadlessRun.h"
#include "sketch/ControllerSketchGeneration.h"

namespace {

// The default options, changed by those of the command line; the portal call
// still needs the wifi feature and a stored user name.
void ApplyOptions(HeadlessContext& context) {
    ProgramState& program = context.program;
    if (context.options.celsius) {
        program.options.temperatureUnit = TemperatureUnit::Celsius;
    }
    if (context.options.pwmSlope) {
        program.options.ChoosePwmSlope(program.features, true);
    }
    program.options.portal = context.options.portal;
    program.options.Refresh(program.features);
}

ControllerGeneration PageOf(ProgramState& program, SketchName& lastSketch) {
    return {.features = program.features,
            .relay = program.relay,
            .options = program.options,
            .menu = program.menu,
            .lastSketch = lastSketch,
            .readMasks = {}};
}

}  // namespace

// The Controller page's Generate on the program's records, with the options
// of the command line, without saving anything or starting the IDE.
int GenerateController(HeadlessContext& context) {
    ApplyOptions(context);
    ProgramState& program = context.program;
    SketchName lastSketch;
    ControllerGeneration page = PageOf(program, lastSketch);
    GenerationContext generation{context.services, program.settings, program.arduino, {}};
    const GenerationResult result = GenerateControllerSketch(page, generation);
    for (const std::string& file : result.files) {
        context.written << file << '\n';
    }
    return result.complete ? 0 : 1;
}

GenerationPreview PreviewController(HeadlessContext& context) {
    ApplyOptions(context);
    ProgramState& program = context.program;
    SketchName lastSketch;
    GenerationContext generation{context.services, program.settings, program.arduino, {}};
    return PreviewControllerSketch(PageOf(program, lastSketch), generation);
}
