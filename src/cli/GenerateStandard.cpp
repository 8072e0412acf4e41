#include "cli/HeadlessGenerators.h"
#include "cli/HeadlessRun.h"
#include "stdlib/StdSketch.h"

namespace {

// The saved "Standard Libraries" values, read through the page's range check.
StdConfig SavedConfig(Services& services) {
    StdConfig config;
    config.LoadSaved(services.store, services.prompter);
    return config;
}

}  // namespace

// The standard page's Generate on the saved "Standard Libraries" values, read
// through the page's range check; nothing is saved.
int GenerateStandard(HeadlessContext& context) {
    Services& services = context.services;
    StdConfig config = SavedConfig(services);
    StdSession session;
    GenerationContext generation{services, context.program.settings, context.program.arduino, {}};
    const GenerationResult result =
        GenerateStdSketch(PageFieldsOf(config), config.disabled, config, session, generation);
    for (const std::string& file : result.files) {
        context.written << file << '\n';
    }
    return result.written ? 0 : 1;
}

GenerationPreview PreviewStandard(HeadlessContext& context) {
    Services& services = context.services;
    const StdConfig config = SavedConfig(services);
    GenerationContext generation{services, context.program.settings, context.program.arduino, {}};
    return PreviewStdSketch(PageFieldsOf(config), config.disabled, config, generation);
}
