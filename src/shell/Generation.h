// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string_view>

#include "shell/GenerationResult.h"

struct AppSettings;
struct ArduinoEnvironment;
struct Services;

// What every Generate works with besides the page's own records.
struct GenerationContext {
    Services& services;
    const AppSettings& settings;
    const ArduinoEnvironment& arduino;
    // Shows a written sketch's status text and Launch before the save
    // question is put; none in a headless run.
    std::function<void(const GenerationResult&)> showStatus;
};

// The text of a failed save after a Generate.
inline constexpr std::string_view kSettingsNotSaved = "Unable to save the settings.";

// The step every Generate ends its write with: for a written sketch the
// status text and Launch (shown at once), then saveSettings as the save
// policy allows; a save that fails is reported.
GenerationResult FinishGeneration(const WrittenFile& sketch, GenerationContext& context,
                                  const std::function<bool()>& saveSettings);

// The launch step after Generate, by the launch policy, on the last sketch
// started; nothing when there is none.
void LaunchAfterGenerate(const SketchName& sketch, const GenerationContext& context);
