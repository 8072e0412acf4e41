// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolchain/CurrentSketch.h"

#include "credentials/PortalCredentials.h"
#include "credentials/WifiCredentials.h"
#include "program/ProgramState.h"
#include "sketch/ControllerSketch.h"
#include "sketch/GenerationRules.h"
#include "stdlib/StdSketch.h"

// Chooses one of two writers by standardMode and hands either one an in-memory destination, so the
// caller gets text and a kind to name it by.
CurrentSketch BuildCurrentSketch(const ProgramState& program, Clock& clock, Prompter& prompter) {
    const ArduinoEnvironment& arduino = program.arduino;
    const WifiCredentials wifi;
    if (arduino.standardMode) {
        const StdConfig config;
        const WebBannerLabels banner;
        const WrittenFile sketch =
            WriteStdSketch({config, banner, wifi}, arduino.paths.SketchbookFolder, clock, prompter,
                           FileDestination::Memory());
        return {"standard sketch", sketch.text};
    }
    // ApplyGenerationRules works on these two copies, so whatever it adjusts reaches the sketch
    // but not the program's own records, which are const here. The inputs below must therefore
    // take the copies, while the options and menu come straight from the program.
    FeatureSet features = program.features;
    RelayConfig relay = program.relay;
    ApplyGenerationRules(features, relay);
    const PortalCredentials portal;
    const ControllerSketchInputs inputs{features, relay,  program.options,       program.menu,
                                        wifi,     portal, arduino.libraryVersion};
    const WrittenFile sketch = WriteControllerSketch(inputs, arduino.paths.SketchbookFolder, clock,
                                                     prompter, FileDestination::Memory());
    return {"controller sketch", sketch.text};
}
