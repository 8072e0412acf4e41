// SPDX-License-Identifier: GPL-3.0-or-later
#include "sketch/ControllerSketchGeneration.h"

#include <optional>

#include "credentials/PortalCredentials.h"
#include "credentials/SecretMask.h"
#include "credentials/SketchSecrets.h"
#include "credentials/WifiCredentials.h"
#include "features/FeatureCommands.h"
#include "features/FeatureSet.h"
#include "features/FeaturesHeader.h"
#include "shell/ArduinoEnvironment.h"
#include "shell/Services.h"
#include "sketch/ControllerOptions.h"
#include "sketch/ControllerSettings.h"
#include "sketch/GenerationRules.h"
#include "sketch/RelayConfig.h"

namespace {

// The sketch of one Generate from the features and relay as they then are,
// with the credentials read from the store at this moment; nothing (and the
// reason shown) when a stored secret it would hold cannot be opened.
std::optional<WrittenFile> WriteSketch(const ControllerGeneration& page, const FeatureSet& features,
                                       const RelayConfig& relay, GenerationContext& context,
                                       FileDestination destination) {
    Services& services = context.services;
    const WifiCredentials wifi = WifiCredentials::Read(services.store, services.secrets);
    const PortalCredentials portal = PortalCredentials::Read(services.store, services.secrets);
    // Without the portal choice or a user name the portal is left out of the check below, so a
    // portal key that cannot be opened does not stop a sketch that has no use for it.
    const bool portalWritten = page.options.portal && !portal.username.empty();
    if (!CheckSketchSecrets(wifi, portalWritten ? &portal : nullptr, kSketchFailureLead,
                            services.prompter)) {
        return std::nullopt;
    }
    const ControllerSketchInputs inputs{
        features, relay, page.options, page.menu, wifi, portal, context.arduino.libraryVersion};
    return WriteControllerSketch(inputs, context.arduino.paths.SketchbookFolder, services.clock,
                                 services.prompter, destination);
}

}  // namespace

// Runs one Generate on the page's own records, so changes made by the rules and by readMasks stay
// in them. The header and the sketch succeed or fail separately, and the result joins both at the
// end.
GenerationResult GenerateControllerSketch(ControllerGeneration& page, GenerationContext& context) {
    Services& services = context.services;
    const ArduinoPaths& paths = context.arduino.paths;

    // The rules may change features and relay, so they run before the header and the sketch are
    // made from them.
    ApplyGenerationRules(page.features, page.relay);
    const bool headerWritten =
        WriteFeaturesHeader(page.features, paths.LibrariesFolder, services.clock, services.prompter,
                            services.files)
            .written;
    // The masks must be in the relay before WriteSketch reads them and before the save below
    // stores them.
    if (page.readMasks) {
        page.readMasks(page.relay);
    }
    WrittenFile sketch;
    // When a secret stops the sketch, the default WrittenFile goes on to FinishGeneration and
    // lastSketch keeps its earlier name, which the launch step then receives.
    if (auto written = WriteSketch(page, page.features, page.relay, context, services.files)) {
        sketch = std::move(*written);
        page.lastSketch = sketch.name;
    }
    // The save is passed as a callback, so FinishGeneration decides whether it runs. It captures
    // by reference and saves the records as the rules and masks left them.
    GenerationResult result = FinishGeneration(sketch, context, [&] {
        return SaveControllerSettings({page.features, page.relay, page.options, page.menu},
                                      services.store);
    });
    if (headerWritten) {
        result.files.insert(result.files.begin(), FeaturesHeaderPath(paths.LibrariesFolder));
    }
    // A good sketch does not make up for a failed header: both are needed for a complete result.
    result.complete = result.complete && headerWritten;
    LaunchAfterGenerate(page.lastSketch, context);
    return result;
}

GenerationPreview PreviewControllerSketch(const ControllerGeneration& page,
                                          GenerationContext& context) {
    Services& services = context.services;
    // The rules and readMasks write into what they are given, so they get copies here and the page
    // stays unchanged.
    FeatureSet features = page.features;
    RelayConfig relay = page.relay;
    ApplyGenerationRules(features, relay);
    GenerationPreview preview;
    preview.files.push_back(PreviewFeaturesHeader(features, context.arduino.paths.LibrariesFolder,
                                                  services.clock, services.prompter));
    preview.note = KeptUnknownFeaturesNote(features);
    if (page.readMasks) {
        page.readMasks(relay);
    }
    // The memory destination takes the sketch through the same code as a real Generate. When a
    // secret stops it, the preview still holds the header, and built keeps its initial value.
    if (const auto sketch =
            WriteSketch(page, features, relay, context, FileDestination::Memory())) {
        preview.files.push_back(
            CompareWithNewestSketch(*sketch, context.arduino.paths.SketchbookFolder,
                                    kControllerSketchPrefix, &MaskSketchSecrets));
        preview.built = sketch->written;
    }
    return preview;
}
