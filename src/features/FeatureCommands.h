// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string_view>

#include "shell/GenerationPreview.h"
#include "shell/GenerationResult.h"

class Clock;
class FeatureSet;
class FileReplacer;
class Prompter;
class SettingsStore;

inline constexpr std::string_view kImportSucceeded = "Successfully imported features";
inline constexpr std::string_view kImportFailed = "Failed to import features";
inline constexpr std::string_view kNoUnknownFeatures = "No unknown Features.";

// The read of the installed header at start-up and after the Settings dialog:
// the feature defaults when it cannot be read. Whether the header was read.
bool ReadInstalledFeatures(FeatureSet& features, std::string_view librariesFolder);

// Save on the Features tab, once the boxes are in the set: the relay-derived
// features go when a menu option is on, then the header is written. The
// result lists the header when it was written; no sketch, status or Launch.
GenerationResult SaveFeatures(FeatureSet& features, std::string_view librariesFolder, Clock& clock,
                              Prompter& prompter, FileReplacer& files);

// After an import changed the "Features" section: the set takes the features
// as the store now holds them (its carried-through defines stay), then the
// header is written as Save writes it, asking to keep those defines and
// showing its failure. Whether the header was written.
bool SaveImportedFeatures(FeatureSet& features, SettingsStore& store,
                          std::string_view librariesFolder, Clock& clock, Prompter& prompter,
                          FileReplacer& files);

// What a preview says when the carried-through defines are kept without asking.
inline constexpr std::string_view kKeptUnknownFeaturesNote =
    "The unrecognized features of the installed header are kept, as when you answer Yes to "
    "keeping them.";

// The header Save would write from these features, beside the installed one;
// the carried-through defines kept. Nothing is written or asked.
GenerationPreview PreviewSaveFeatures(FeatureSet features, std::string_view librariesFolder,
                                      Clock& clock, Prompter& prompter);

// The header a Generate or Save writes from the features, built in memory for
// a preview beside the installed one. The features are the preview's copy.
PreviewedFile PreviewFeaturesHeader(FeatureSet& features, std::string_view librariesFolder,
                                    Clock& clock, Prompter& prompter);

// The note of a preview that wrote these features' header.
std::string KeptUnknownFeaturesNote(const FeatureSet& features);

enum class ImportOutcome { Cancelled, Imported, Failed };

// "Import Features from File...": the user picks a header, it is read into the
// set, showFeatureSet (when given) brings the page up to date, and the result
// is reported. Neither the installed header nor the settings are written.
ImportOutcome ImportFeaturesFile(FeatureSet& features, Prompter& prompter,
                                 const std::function<void()>& showFeatureSet);

// "Show Unknown Features...": the carried-through defines, or that there are none.
void ShowUnknownFeatures(const FeatureSet& features, Prompter& prompter);
