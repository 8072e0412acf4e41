// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/HeadlessGenerators.h"
#include "cli/HeadlessRun.h"
#include "features/FeatureCommands.h"

// The Features tab's Save on the features the program started with.
int GenerateFeatures(HeadlessContext& context) {
    // The prompter and the file access come from the context's services, so the caller decides how
    // messages appear and where writes go.
    const GenerationResult result =
        SaveFeatures(context.program.features, context.program.arduino.paths.LibrariesFolder,
                     context.services.clock, context.services.prompter, context.services.files);
    for (const std::string& file : result.files) {
        context.written << file << '\n';
    }
    // The exit status follows the written flag, not the number of files listed.
    return result.written ? 0 : 1;
}

// Takes the same features and folder as the save, but is handed no file access.
GenerationPreview PreviewFeatures(HeadlessContext& context) {
    return PreviewSaveFeatures(context.program.features,
                               context.program.arduino.paths.LibrariesFolder,
                               context.services.clock, context.services.prompter);
}
