#include "cli/HeadlessSettings.h"

#include "adapters/JsonSettingsExportCodec.h"
#include "program/SettingsExchange.h"
#include "shell/Prompter.h"
#include "shell/SettingsStore.h"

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
        return out ? 0 : 1;
    }
    return ExportSettingsFile(file, store, files, codec, prompter) ? 0 : 1;
}

int RunSettingsImport(std::string_view file, SettingsStore& store, Prompter& prompter) {
    ReportSetAsideStore(store, prompter);
    JsonSettingsExportCodec codec;
    switch (ImportSettingsFile(file, store, codec, prompter, SettingsImportMode::Tell)) {
        case SettingsImportOutcome::Imported:
        case SettingsImportOutcome::Unchanged:
            return 0;
        case SettingsImportOutcome::Declined:
        case SettingsImportOutcome::Refused:
        case SettingsImportOutcome::NotSaved:
            break;
    }
    return 1;
}
