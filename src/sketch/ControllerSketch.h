#pragma once

#include <string>
#include <string_view>

#include "shell/LibraryVersion.h"
#include "sketch/GeneratedFile.h"

class Clock;
class CustomMenu;
class FeatureSet;
class Prompter;
class RelayConfig;
struct ControllerOptions;
struct PortalCredentials;
struct WifiCredentials;

// The lead of the box shown when the controller sketch cannot be written.
inline constexpr std::string_view kControllerSketchFailureLead = "Unable to generate file:\n\n";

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
// name in the sketchbook. False after the failure has been reported. started
// names the sketch from the moment the write starts, whether or not it
// succeeds: the status text and the launch step use it until the next write.
bool WriteControllerSketch(const ControllerSketchInputs& inputs, std::string_view sketchbookFolder,
                           Clock& clock, Prompter& prompter, SketchName& started);
