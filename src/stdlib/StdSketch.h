#pragma once

#include <string>
#include <string_view>

#include "sketch/GeneratedFile.h"
#include "stdlib/StdConfig.h"
#include "stdlib/StdPageFields.h"
#include "stdlib/StdSession.h"

struct AppSettings;
struct ArduinoEnvironment;
struct Services;

// The standard sketch is always a .pde file.
inline constexpr std::string_view kStdSketchExtension = ".pde";

// The lead of the box shown when the standard sketch cannot be written.
inline constexpr std::string_view kStdSketchFailureLead = "Unable to generate PDE file:\n\n";

// Writes the sketch of the fixed standard-libraries layout for the settings,
// in a folder of its own name in the sketchbook, with the web banner labels
// (when the banner is on) and the Wifi credentials from the store.
// started takes the sketch's name as soon as it is formed, so it is kept
// after a failure too. False after the failure has been reported.
bool WriteStdSketch(const StdConfig& config, std::string_view sketchbookFolder, Services& services,
                    SketchName& started);

// The page's Generate: reads the page fields (stopping at a range failure
// before anything is written), takes the "Disable" boxes, writes the sketch,
// sets the success status and saves the settings as the save policy says;
// then the launch step with the last sketch, whatever happened before.
// False when no sketch was written.
bool GenerateStdSketch(const StdPageFields& fields, const StdPorts& disableBoxes, StdConfig& config,
                       StdSession& session, const AppSettings& settings,
                       const ArduinoEnvironment& arduino, Services& services);
