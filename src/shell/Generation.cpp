// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Generation.h"

#include "shell/AppSettings.h"
#include "shell/ArduinoEnvironment.h"
#include "shell/Services.h"

GenerationResult FinishGeneration(const WrittenFile& sketch, GenerationContext& context,
                                  const std::function<bool()>& saveSettings) {
    GenerationResult result;
    if (!sketch.written) {
        return result;
    }
    result.written = true;
    result.complete = true;
    result.sketch = sketch.name;
    result.status = "Success, Generated " + sketch.name.baseName + sketch.name.extension;
    result.showLaunch = context.arduino.ArduinoFound;
    result.files.push_back(sketch.name.path);
    if (context.showStatus) {
        context.showStatus(result);
    }
    Prompter& prompter = context.services.prompter;
    if (ShouldSaveSettings(context.settings.RegistrySavePrompt, prompter) && !saveSettings()) {
        prompter.Inform(kSettingsNotSaved);
    }
    return result;
}

void LaunchAfterGenerate(const SketchName& sketch, const GenerationContext& context) {
    context.arduino.LaunchStep(sketch, LaunchTrigger::Generate, context.settings.LaunchArduino,
                               context.services.launcher, context.services.prompter);
}
