#pragma once

#include <functional>
#include <string_view>

class Clock;
class FeatureSet;
class Prompter;

inline constexpr std::string_view kImportSucceeded = "Successfully imported features";
inline constexpr std::string_view kImportFailed = "Failed to import features";
inline constexpr std::string_view kNoUnknownFeatures = "No unknown Features.";

// The read of the installed header at start-up and after the Settings dialog:
// the feature defaults when it cannot be read. Whether the header was read.
bool ReadInstalledFeatures(FeatureSet& features, std::string_view librariesFolder);

// Save on the Features tab, once the boxes are in the set: the relay-derived
// features go when a menu option is on, then the header is written.
bool SaveFeatures(FeatureSet& features, std::string_view librariesFolder, Clock& clock,
                  Prompter& prompter);

enum class ImportOutcome { Cancelled, Imported, Failed };

// "Import Features from File...": the user picks a header, it is read into the
// set, showFeatureSet (when given) brings the page up to date, and the result
// is reported. Neither the installed header nor the settings are written.
ImportOutcome ImportFeaturesFile(FeatureSet& features, Prompter& prompter,
                                 const std::function<void()>& showFeatureSet);

// "Show Unknown Features...": the carried-through defines, or that there are none.
void ShowUnknownFeatures(const FeatureSet& features, Prompter& prompter);
