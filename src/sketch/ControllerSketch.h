#pragma once

#include <string>
#include <string_view>

#include "shell/LibraryVersion.h"

class Clock;
class CustomMenu;
class FeatureSet;
class Prompter;
class RelayConfig;
struct ControllerOptions;
struct PortalCredentials;
struct WifiCredentials;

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

// The controller sketch last started: its name and extension stay for the
// status text and the launch step until the next write starts, whether or not
// that write succeeded.
struct ControllerSketchName {
    std::string baseName;   // e.g. TW_032912_0134
    std::string extension;  // ".ino" or ".pde"
    std::string path;       // the file's full path
};

// Writes the controller sketch "TW_" plus the stamp into a folder of its own
// name in the sketchbook. False after the failure has been reported.
bool WriteControllerSketch(const ControllerSketchInputs& inputs, std::string_view sketchbookFolder,
                           Clock& clock, Prompter& prompter, ControllerSketchName& started);
