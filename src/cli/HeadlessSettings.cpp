// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/HeadlessSettings.h"

#include "adapters/JsonSettingsExportCodec.h"
#include "features/FeatureCommands.h"
#include "features/FeatureSet.h"
#include "program/SettingsExchange.h"
#include "shell/ArduinoPaths.h"
#include "shell/Prompter.h"
#include "shell/SettingsStore.h"

// Carries the saved settings out as JSON and back in through the same codec, each command reducing
// its result to status 0 or 1. The export turns down an unreadable store before it writes to the
// stream or a file. The import passes on a callback that rewrites the features header when the
// import calls for it.
int RunSettingsExport(std::string_view file, SettingsStore& store, FileReplacer& files,
                      Prompter& prompter, std::ostream& out) {
    if (store.TakeIgnoredUnreadable()) {
        prompter.Inform("The settings file " + store.Location() +
                        " cannot be read, so nothing was exported.");
        return 1;
    }
    JsonSettingsExportCodec codec;
    if (file == "-") {
        out << codec.Text(BuildSettingsExport(store));
        // The stream turns false once a write on it has failed, so that gives 1.
        return out ? 0 : 1;
    }
    return ExportSettingsFile(file, store, files, codec, prompter) ? 0 : 1;
}

int RunSettingsImport(std::string_view file, SettingsStore& store, Prompter& prompter,
                      SystemFolders& folders, Clock& clock, FileReplacer& files) {
    ReportSetAsideStore(store, prompter);
    JsonSettingsExportCodec codec;
    // The folders are made only for a header to write, as at a start.
    const auto rewriteHeader = [&] {
        const ArduinoPaths paths = EnsureFolders(folders, files, prompter);
        // The order matters: the libraries folder must be known before the installed features are
        // read from it, and the save needs both.
        FeatureSet features;
        ReadInstalledFeatures(features, paths.LibrariesFolder);
        return SaveImportedFeatures(features, store, paths.LibrariesFolder, clock, prompter, files);
    };
    switch (
        ImportSettingsFile(file, store, codec, prompter, SettingsImportMode::Tell, rewriteHeader)) {
        // A file that changes nothing counts as success, so importing it again is no error; a
        // header that could not be written is one.
        case SettingsImportOutcome::Imported:
        case SettingsImportOutcome::Unchanged:
            return 0;
        case SettingsImportOutcome::HeaderNotWritten:
        case SettingsImportOutcome::Declined:
        case SettingsImportOutcome::Refused:
        case SettingsImportOutcome::NotSaved:
            break;
    }
    return 1;
}
