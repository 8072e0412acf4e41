// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/HeadlessGenerators.h"
#include "cli/HeadlessRun.h"
#include "program/GenerationInputs.h"
#include "stdlib/StdSketch.h"

namespace {

// The saved "Standard Libraries" values into the program's, read through the
// page's range check.
StdConfig& SavedConfig(HeadlessContext& context) {
    StdConfig& config = context.program.standard;
    config.LoadSaved(context.services.store, context.services.prompter);
    return config;
}

}  // namespace

// The standard page's Generate on the saved "Standard Libraries" values, read
// through the page's range check; nothing is saved.
int GenerateStandard(HeadlessContext& context) {
    StdConfig& config = SavedConfig(context);
    GenerationContext generation = GenerationContextOf(context.services, context.program);
    const GenerationResult result = GenerateStdSketch(PageFieldsOf(config), config.disabled, config,
                                                      context.program.standardSession, generation);
    for (const std::string& file : result.files) {
        context.written << file << '\n';
    }
    if (result.written) {
        context.sketches.push_back(result.sketch);
    }
    return result.written ? 0 : 1;
}

GenerationPreview PreviewStandard(HeadlessContext& context) {
    const StdConfig& config = SavedConfig(context);
    GenerationContext generation = GenerationContextOf(context.services, context.program);
    return PreviewStdSketch(PageFieldsOf(config), config.disabled, config, generation);
}
