// `twgen --generate features`: the Features tab's Save on the installed header.
#include "cli/HeadlessRun.h"
#include "features/FeatureCommands.h"
#include "features/FeatureSet.h"
#include "features/FeaturesHeader.h"

namespace {

int GenerateFeatures(HeadlessContext& context) {
    const std::string& libraries = context.arduino.paths.LibrariesFolder;
    FeatureSet features;
    ReadInstalledFeatures(features, libraries);
    if (!SaveFeatures(features, libraries, context.services.clock, context.services.prompter)) {
        return 1;
    }
    context.written << FeaturesHeaderPath(libraries) << '\n';
    return 0;
}

const bool registered = RegisterHeadlessGenerator("features", &GenerateFeatures);

}  // namespace
