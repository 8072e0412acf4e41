// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/HeadlessGenerators.h"
#include "cli/HeadlessRun.h"
#include "program/GenerationInputs.h"
#include "sketch/ControllerSketchGeneration.h"

namespace {

// The options as a start leaves them (the saved temperature unit), changed by
// those of the command line; the portal call still needs the wifi feature and
// a stored user name.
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

}  // namespace

// The Controller page's Generate on the program's records, with the options
// of the command line, without saving anything or starting the IDE.
int GenerateController(HeadlessContext& context) {
    ApplyOptions(context);
    ControllerGeneration page = ControllerGenerationOf(context.program);
    GenerationContext generation = GenerationContextOf(context.services, context.program);
    const GenerationResult result = GenerateControllerSketch(page, generation);
    for (const std::string& file : result.files) {
        context.written << file << '\n';
    }
    if (result.written) {
        context.sketches.push_back(result.sketch);
    }
    return result.complete ? 0 : 1;
}

GenerationPreview PreviewController(HeadlessContext& context) {
    ApplyOptions(context);
    GenerationContext generation = GenerationContextOf(context.services, context.program);
    return PreviewControllerSketch(ControllerGenerationOf(context.program), generation);
}
