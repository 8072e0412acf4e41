#include "cli/HeadlessRun.h"
#include "stdlib/StdConfig.h"
#include "stdlib/StdPageFields.h"
#include "stdlib/StdSketch.h"

namespace {

// The standard sketch from the saved "Standard Libraries" values, read through
// the page's range check first; nothing is saved.
int GenerateStandard(HeadlessContext& context) {
    Services& services = context.services;
    StdConfig config;
    config.LoadSaved(services.store, services.prompter);
    StdSession session;
    AppSettings settings = context.settings;
    settings.RegistrySavePrompt = SavePolicy::Never;
    settings.LaunchArduino = LaunchPolicy::Never;
    GenerationContext generation{services, settings, context.arduino, {}};
    const GenerationResult result =
        GenerateStdSketch(PageFieldsOf(config), config.disabled, config, session, generation);
    for (const std::string& file : result.files) {
        context.written << file << '\n';
    }
    return result.written ? 0 : 1;
}

const bool registered = RegisterHeadlessGenerator("standard", &GenerateStandard);

}  // namespace
