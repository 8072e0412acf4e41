// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/FeatureCommands.h"

#include <string>

#include "features/FeatureSet.h"
#include "features/FeaturesHeader.h"
#include "shell/Prompter.h"

namespace {

// What Save does first: the relay-derived features go when a menu option is on.
void ClearRelayDerivedForMenus(FeatureSet& features) {
    if (features.IsOn(Feature::SIMPLE_MENU) || features.IsOn(Feature::CUSTOM_MENU)) {
        features.ClearRelayDerived();
    }
}

}  // namespace

bool ReadInstalledFeatures(FeatureSet& features, std::string_view librariesFolder) {
    if (ReadFeaturesHeader(features, FeaturesHeaderPath(librariesFolder))) {
        return true;
    }
    // The reset covers the flags and both counts, so nothing of the earlier choices remains in
    // them; carried-through defines already in the set survive it.
    features.ResetToDefaults();
    return false;
}

GenerationResult SaveFeatures(FeatureSet& features, std::string_view librariesFolder, Clock& clock,
                              Prompter& prompter, FileReplacer& files) {
    // This changes the caller's set, not a copy, so the relay-derived flags stay off there even
    // when the write below fails.
    ClearRelayDerivedForMenus(features);
    GenerationResult result;
    result.written = WriteFeaturesHeader(features, librariesFolder, clock, prompter, files).written;
    if (result.written) {
        result.files.push_back(FeaturesHeaderPath(librariesFolder));
    }
    return result;
}

bool SaveImportedFeatures(FeatureSet& features, SettingsStore& store,
                          std::string_view librariesFolder, Clock& clock, Prompter& prompter,
                          FileReplacer& files) {
    // The store is only read here. If it holds both SIMPLE_MENU and ATOSetup as 1, SaveFeatures
    // turns ATOSetup off in the set before writing, while the store keeps its 1.
    features.LoadFromSettings(store);
    return SaveFeatures(features, librariesFolder, clock, prompter, files).written;
}

// The set is taken by value so that clearing the relay-derived features, as Save would, leaves the
// caller's choices alone.
GenerationPreview PreviewSaveFeatures(FeatureSet features, std::string_view librariesFolder,
                                      Clock& clock, Prompter& prompter) {
    ClearRelayDerivedForMenus(features);
    GenerationPreview preview;
    preview.files.push_back(PreviewFeaturesHeader(features, librariesFolder, clock, prompter));
    preview.built = true;
    preview.note = KeptUnknownFeaturesNote(features);
    return preview;
}

PreviewedFile PreviewFeaturesHeader(FeatureSet& features, std::string_view librariesFolder,
                                    Clock& clock, Prompter& prompter) {
    // Runs the same writer as SaveFeatures with memory as its destination, so a change to the
    // header's format reaches the preview too.
    return CompareWithFileOnDisk(
        WriteFeaturesHeader(features, librariesFolder, clock, prompter, FileDestination::Memory()));
}

std::string KeptUnknownFeaturesNote(const FeatureSet& features) {
    return features.unrecognizedDefines().empty() ? std::string()
                                                  : std::string(kKeptUnknownFeaturesNote);
}

ImportOutcome ImportFeaturesFile(FeatureSet& features, Prompter& prompter,
                                 const std::function<void()>& showFeatureSet) {
    const FileOpenRequest request{"Select Features file to import", "Feature Files", "*.h",
                                  "Tidewarden_Features", ""};
    const std::optional<std::string> path = prompter.ChooseFileToOpen(request);
    // Cancelling returns before the set is touched, so there is no page update and no message
    // either.
    if (!path) {
        return ImportOutcome::Cancelled;
    }
    const bool read = ReadFeaturesHeader(features, *path);
    // The page is refreshed after a failed read as well, and before the message, so it already
    // matches the set while the user reads the result.
    if (showFeatureSet) {
        showFeatureSet();
    }
    prompter.Inform(read ? kImportSucceeded : kImportFailed);
    return read ? ImportOutcome::Imported : ImportOutcome::Failed;
}

void ShowUnknownFeatures(const FeatureSet& features, Prompter& prompter) {
    if (features.unrecognizedDefines().empty()) {
        prompter.Inform(kNoUnknownFeatures);
        return;
    }
    std::string text = "Additional unrecognized features found:\n\n";
    text += features.unrecognizedDefines();
    prompter.Inform(text);
}
