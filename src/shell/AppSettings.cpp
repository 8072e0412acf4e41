#include "shell/AppSettings.h"

#include "shell/Prompter.h"

namespace {

// The override when there is one, else the stored code of the root value name
// (the fallback when it is missing, outOfRange when it is no code up to last).
template <typename Code>
Code Settle(const std::optional<Code>& override, SettingsStore& store, const char* name,
            Code fallback, Code last, Code outOfRange) {
    if (override) {
        return *override;
    }
    const int stored = store.ReadInt("", name, static_cast<int>(fallback));
    return stored < 0 || stored > static_cast<int>(last) ? outOfRange : static_cast<Code>(stored);
}

}  // namespace

AppSettings AppSettings::Settle(const CmdLineParams& params, SettingsStore& store) {
    const AppSettings defaults;
    AppSettings settings;
    settings.RegistrySavePrompt =
        ::Settle(params.savePolicyOverride, store, "RegistrySavePrompt",
                 defaults.RegistrySavePrompt, SavePolicy::Never, defaults.RegistrySavePrompt);
    settings.LaunchArduino =
        ::Settle(std::optional<LaunchPolicy>(), store, "LaunchArduino", defaults.LaunchArduino,
                 LaunchPolicy::Never, defaults.LaunchArduino);
    settings.DevelopmentLibraries =
        ::Settle(params.modeOverride, store, "DevelopmentLibraries", defaults.DevelopmentLibraries,
                 LibraryMode::Development, LibraryMode::Standard);
    settings.DevLibraryVersion =
        ::Settle(params.libraryVersionOverride, store, "DevLibraryVersion",
                 defaults.DevLibraryVersion, LibraryChoice::Force09x, defaults.DevLibraryVersion);
    return settings;
}

bool ShouldSaveSettings(SavePolicy policy, Prompter& prompter) {
    switch (policy) {
        case SavePolicy::Always:
            return true;
        case SavePolicy::Ask:
            return prompter.AskYesNo(kSaveSettingsQuestion);
        case SavePolicy::Never:
            break;
    }
    return false;
}
