#include "sketch/ControllerSketchGeneration.h"

#include "credentials/PortalCredentials.h"
#include "credentials/SketchSecrets.h"
#include "credentials/WifiCredentials.h"
#include "features/FeatureSet.h"
#include "features/FeaturesHeader.h"
#include "shell/AppSettings.h"
#include "shell/ArduinoEnvironment.h"
#include "shell/Services.h"
#include "sketch/ControllerOptions.h"
#include "sketch/RelayConfig.h"

ControllerGenerationResult GenerateControllerSketch(ControllerGeneration& generation) {
    Services& services = generation.services;
    const ArduinoEnvironment& arduino = generation.arduino;
    ControllerGenerationResult result;

    generation.features.ApplyGenerationRules(generation.relay);
    result.headerWritten = WriteFeaturesHeader(generation.features, arduino.paths.LibrariesFolder,
                                               services.clock, services.prompter);
    if (generation.readMasks) {
        generation.readMasks(generation.relay);
    }
    const WifiCredentials wifi = WifiCredentials::Read(services.store, services.secrets);
    const PortalCredentials portal = PortalCredentials::Read(services.store, services.secrets);
    const ControllerSketchInputs inputs{
        generation.features,   generation.relay, generation.options, generation.menu, wifi, portal,
        arduino.libraryVersion};
    const bool portalWritten = generation.options.portal && !portal.username.empty();
    result.sketchWritten =
        CheckSketchSecrets(wifi, portalWritten ? &portal : nullptr, kControllerSketchFailureLead,
                           services.prompter) &&
        WriteControllerSketch(inputs, arduino.paths.SketchbookFolder, services.clock,
                              services.prompter, generation.lastSketch);
    if (result.sketchWritten) {
        if (generation.showStatus) {
            generation.showStatus("Success, Generated " + generation.lastSketch.baseName +
                                      generation.lastSketch.extension,
                                  arduino.ArduinoFound);
        }
        if (ShouldSaveSettings(generation.settings.RegistrySavePrompt, services.prompter)) {
            generation.features.SaveToSettings(services.store);
            generation.relay.Save(services.store);
        }
    }
    arduino.LaunchStep(generation.lastSketch.baseName, false, generation.settings.LaunchArduino,
                       services.launcher, services.prompter);
    return result;
}
