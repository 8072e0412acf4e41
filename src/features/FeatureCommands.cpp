#include "features/FeatureCommands.h"

#include <string>

#include "features/FeatureSet.h"
#include "features/FeaturesHeader.h"
#include "shell/Prompter.h"

bool ReadInstalledFeatures(FeatureSet& features, std::string_view librariesFolder) {
    if (ReadFeaturesHeader(features, FeaturesHeaderPath(librariesFolder))) {
        return true;
    }
    features.ResetToDefaults();
    return false;
}

bool SaveFeatures(FeatureSet& features, std::string_view librariesFolder, Clock& clock,
                  Prompter& prompter) {
    if (features.IsOn(Feature::SIMPLE_MENU) || features.IsOn(Feature::CUSTOM_MENU)) {
        features.ClearRelayDerived();
    }
    return WriteFeaturesHeader(features, librariesFolder, clock, prompter);
}

ImportOutcome ImportFeaturesFile(FeatureSet& features, Prompter& prompter,
                                 const std::function<void()>& showFeatureSet) {
    const FileOpenRequest request{"Select Features file to import", "Feature Files", "*.h",
                                  "Tidewarden_Features", ""};
    const std::optional<std::string> path = prompter.ChooseFileToOpen(request);
    if (!path) {
        return ImportOutcome::Cancelled;
    }
    const bool read = ReadFeaturesHeader(features, *path);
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
