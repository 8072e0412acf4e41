// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "shell/GeneratedFile.h"
#include "shell/LibraryVersion.h"

class Clock;
class CustomMenu;
class FeatureSet;
class Prompter;
class RelayConfig;
struct ControllerOptions;
struct PortalCredentials;
struct WifiCredentials;

// The start of every controller sketch's name, before the stamp.
inline constexpr std::string_view kControllerSketchPrefix = "TW_";

// Everything the controller sketch is written from, read at the moment of writing.
struct ControllerSketchInputs {
    const FeatureSet& features;
    const RelayConfig& relay;
    const ControllerOptions& options;
    const CustomMenu& menu;
    const WifiCredentials& wifi;
    const PortalCredentials& portal;
    LibraryVersion libraryVersion;
};

// Writes the controller sketch "TW_" plus the stamp into a folder of its own
// name in the sketchbook; a failure has been reported when it was not written.
WrittenFile WriteControllerSketch(const ControllerSketchInputs& inputs,
                                  std::string_view sketchbookFolder, Clock& clock,
                                  Prompter& prompter, FileDestination destination);
