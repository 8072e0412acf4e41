#include "cli/HeadlessGenerators.h"
#include "cli/HeadlessRun.h"
#include "features/FeatureCommands.h"
#include "features/FeaturesHeader.h"

// The Features tab's Save on the features the program started with.
int GenerateFeatures(HeadlessContext& context) {
    const std::string& libraries = context.program.arduino.paths.LibrariesFolder;
    if (!SaveFeatures(context.program.features, libraries, context.services.clock,
                      context.services.prompter, context.services.files)) {
        return 1;
    }
    context.written << FeaturesHeaderPath(libraries) << '\n';
    return 0;
}

GenerationPreview PreviewFeatures(HeadlessContext& context) {
    return PreviewSaveFeatures(context.program.features,
                               context.program.arduino.paths.LibrariesFolder,
                               context.services.clock, context.services.prompter);
}
