#include "cli/HeadlessRun.h"
#include "features/FeatureCommands.h"
#include "features/FeatureSet.h"
#include "features/FeaturesHeader.h"
#include "sketch/ControllerOptions.h"
#include "sketch/ControllerSketchGeneration.h"
#include "sketch/CustomMenu.h"
#include "sketch/RelayConfig.h"

namespace {

// The Controller page's Generate from the saved settings and the installed
// header, without saving anything or starting the IDE.
int GenerateController(HeadlessContext& context) {
    Services& services = context.services;
    FeatureSet features;
    ReadInstalledFeatures(features, context.arduino.paths.LibrariesFolder);
    RelayConfig relay;
    relay.Load(services.store);
    const CustomMenu menu;

    ControllerOptions options;
    if (context.options.celsius) {
        options.temperatureUnit = TemperatureUnit::Celsius;
    }
    if (context.options.pwmSlope) {
        options.ChoosePwmSlope(features, true);
    }
    // The portal call still needs the wifi feature and a stored user name.
    options.portal = context.options.portal;
    options.Refresh(features);

    // Neither the save question nor the launch step belongs to a headless run.
    AppSettings settings = context.settings;
    settings.RegistrySavePrompt = SavePolicy::Never;
    settings.LaunchArduino = LaunchPolicy::Never;
    SketchName lastSketch;
    ControllerGeneration page{.features = features,
                              .relay = relay,
                              .options = options,
                              .menu = menu,
                              .lastSketch = lastSketch,
                              .readMasks = {}};
    GenerationContext generation{services, settings, context.arduino, {}};
    const GenerationResult result = GenerateControllerSketch(page, generation);
    for (const std::string& file : result.files) {
        context.written << file << '\n';
    }
    return result.written ? 0 : 1;
}

const bool registered = RegisterHeadlessGenerator("controller", &GenerateController);

}  // namespace
