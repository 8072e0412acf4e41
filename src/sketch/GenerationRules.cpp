// SPDX-License-Identifier: GPL-3.0-or-later
#include "sketch/GenerationRules.h"

#include "features/FeatureSet.h"
#include "features/MenuRules.h"
#include "sketch/RelayConfig.h"

// Derives the setup features from the devices on the relay ports, then lets the menu rules cut the
// result down. The old derived features are cleared first, because the loop only ever turns
// features on and a device that was removed would otherwise leave its feature set. The menu rules
// come last, since the loop could turn on again what they had turned off.
void ApplyGenerationRules(FeatureSet& features, const RelayConfig& relays) {
    features.ClearRelayDerived();
    for (int port = 1; port <= RelayConfig::kPortCount; ++port) {
        switch (relays.device(port)) {
            case RelayDevice::MetalHalides:
                features.Set(Feature::MetalHalideSetup, true);
                break;
            case RelayDevice::StandardLights:
                features.Set(Feature::StandardLightSetup, true);
                break;
            case RelayDevice::Wavemaker1:
            case RelayDevice::Wavemaker2:
                features.Set(Feature::WavemakerSetup, true);
                break;
            case RelayDevice::DosingPump1:
            case RelayDevice::DosingPump2:
                features.Set(Feature::DosingPumpSetup, true);
                break;
            case RelayDevice::DualATO:
                features.Set(Feature::ATOSetup, true);
                break;
            case RelayDevice::SingleATOLow:
            case RelayDevice::SingleATOHigh:
                features.Set(Feature::SingleATOSetup, true);
                // A single ATO needs both features, while Dual ATO sets only the general one.
                features.Set(Feature::ATOSetup, true);
                break;
            default:
                break;
        }
    }
    ApplyMenuRules(features);
}
