#include "cli/HeadlessRun.h"
#include "stdlib/StdConfig.h"
#include "stdlib/StdPageFields.h"
#include "stdlib/StdSketch.h"

namespace {

// The standard sketch from the saved "Standard Libraries" values, read through
// the page's range check first; nothing is saved.
int GenerateStandard(HeadlessContext& context) {
    Services& services = context.services;
    StdConfig config;
    config.LoadSaved(services.store, services.prompter);
    if (!ReadPageFields(PageFieldsOf(config), config, services.prompter)) {
        return 1;
    }
    SketchName sketch;
    if (!WriteStdSketch(config, context.arduino.paths.SketchbookFolder, services, sketch)) {
        return 1;
    }
    context.written << sketch.path << '\n';
    return 0;
}

const bool registered = RegisterHeadlessGenerator("standard", &GenerateStandard);

}  // namespace
