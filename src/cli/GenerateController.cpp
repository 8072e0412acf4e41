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
    const std::string headerPath = FeaturesHeaderPath(context.arduino.paths.LibrariesFolder);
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
    settings.RegistrySavePrompt = 2;
    settings.LaunchArduino = 2;
    SketchName sketch;
    ControllerGeneration generation{services, settings, context.arduino, features, relay,
                                    options,  menu,     sketch,          {},       {}};
    const ControllerGenerationResult result = GenerateControllerSketch(generation);
    if (result.headerWritten) {
        context.written << headerPath << '\n';
    }
    if (result.sketchWritten) {
        context.written << sketch.path << '\n';
    }
    return result.sketchWritten ? 0 : 1;
}

const bool registered = RegisterHeadlessGenerator("controller", &GenerateController);

}  // namespace
