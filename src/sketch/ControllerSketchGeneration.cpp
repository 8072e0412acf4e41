#include "sketch/ControllerSketchGeneration.h"

#include "credentials/PortalCredentials.h"
#include "credentials/SketchSecrets.h"
#include "credentials/WifiCredentials.h"
#include "features/FeatureSet.h"
#include "features/FeaturesHeader.h"
#include "shell/ArduinoEnvironment.h"
#include "shell/Services.h"
#include "sketch/ControllerOptions.h"
#include "sketch/GenerationRules.h"
#include "sketch/RelayConfig.h"

GenerationResult GenerateControllerSketch(ControllerGeneration& page, GenerationContext& context) {
    Services& services = context.services;
    const ArduinoPaths& paths = context.arduino.paths;

    ApplyGenerationRules(page.features, page.relay);
    const bool headerWritten = WriteFeaturesHeader(page.features, paths.LibrariesFolder,
                                                   services.clock, services.prompter);
    if (page.readMasks) {
        page.readMasks(page.relay);
    }
    const WifiCredentials wifi = WifiCredentials::Read(services.store, services.secrets);
    const PortalCredentials portal = PortalCredentials::Read(services.store, services.secrets);
    const ControllerSketchInputs inputs{page.features,
                                        page.relay,
                                        page.options,
                                        page.menu,
                                        wifi,
                                        portal,
                                        context.arduino.libraryVersion};
    const bool portalWritten = page.options.portal && !portal.username.empty();
    WrittenFile sketch;
    if (CheckSketchSecrets(wifi, portalWritten ? &portal : nullptr, kSketchFailureLead,
                           services.prompter)) {
        sketch = WriteControllerSketch(inputs, paths.SketchbookFolder, services.clock,
                                       services.prompter);
        page.lastSketch = sketch.name;
    }
    GenerationResult result = FinishGeneration(sketch, context, [&] {
        const bool features = page.features.SaveToSettings(services.store);
        return page.relay.Save(services.store) && features;
    });
    if (headerWritten) {
        result.files.insert(result.files.begin(), FeaturesHeaderPath(paths.LibrariesFolder));
    }
    LaunchAfterGenerate(page.lastSketch.baseName, context);
    return result;
}
