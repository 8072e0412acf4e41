#include "shell/AppSettings.h"

#include "shell/Prompter.h"

namespace {

int Settle(int override, SettingsStore& store, const char* name, int fallback, int low, int high,
           int outOfRange) {
    if (override != -1) {
        return override;
    }
    const int stored = store.ReadInt("", name, fallback);
    return stored < low || stored > high ? outOfRange : stored;
}

}  // namespace

AppSettings AppSettings::Settle(const CmdLineParams& params, SettingsStore& store) {
    AppSettings settings;
    settings.RegistrySavePrompt =
        ::Settle(params.savePolicyOverride, store, "RegistrySavePrompt", 1, 0, 2, 1);
    settings.LaunchArduino = ::Settle(-1, store, "LaunchArduino", 1, 0, 2, 1);
    settings.DevelopmentLibraries =
        ::Settle(params.modeOverride, store, "DevelopmentLibraries", 1, 0, 1, 0);
    settings.DevLibraryVersion =
        ::Settle(params.libraryVersionOverride, store, "DevLibraryVersion", 0, 0, 2, 0);
    return settings;
}

bool ShouldSaveSettings(int registrySavePrompt, Prompter& prompter) {
    switch (registrySavePrompt) {
        case 0:
            return true;
        case 1:
            return prompter.AskYesNo(kSaveSettingsQuestion);
        default:
            return false;
    }
}
