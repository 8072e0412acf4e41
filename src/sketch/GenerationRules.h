// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class FeatureSet;
class RelayConfig;

// The rules run before every controller sketch: the relay-derived features
// follow the port devices, then the custom menu turns the simple menu off and
// either menu turns off the relay-derived features and the setup screens it
// has no room for.
void ApplyGenerationRules(FeatureSet& features, const RelayConfig& relays);
