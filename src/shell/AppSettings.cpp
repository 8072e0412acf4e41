// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/AppSettings.h"

#include "shell/Prompter.h"

namespace {

// These names are used both for reading and in StoredRules. Changing one makes values stored under
// the old name read as missing.
constexpr const char* kSavePolicyName = "RegistrySavePrompt";
constexpr const char* kLaunchPolicyName = "LaunchArduino";
constexpr const char* kModeName = "DevelopmentLibraries";
constexpr const char* kLibraryChoiceName = "DevLibraryVersion";
constexpr const char* kBoardName = "UploadBoard";

// The override when there is one, else the stored code of the root value name
// (the fallback when it is missing, outOfRange when it is no code up to last).
template <typename Code>
Code Settle(const std::optional<Code>& override, SettingsStore& store, const char* name,
            Code fallback, Code last, Code outOfRange) {
    // An override is returned as it is, without a range check and without reading the store.
    if (override) {
        return *override;
    }
    // A missing value comes back as the fallback, itself a valid code, so it passes the check
    // below and is not mistaken for a bad one.
    const int stored = store.ReadInt("", name, static_cast<int>(fallback));
    // Takes 0 up to and including last, so last must be the highest code of its enumeration. A
    // stored -1 gives outOfRange.
    return stored < 0 || stored > static_cast<int>(last) ? outOfRange : static_cast<Code>(stored);
}

}  // namespace

// Each setting goes through the template above. The leading :: is needed because the plain name
// would find this member function instead.
AppSettings AppSettings::Settle(const CmdLineParams& params, SettingsStore& store) {
    const AppSettings defaults;
    AppSettings settings;
    settings.RegistrySavePrompt =
        ::Settle(params.savePolicyOverride, store, kSavePolicyName, defaults.RegistrySavePrompt,
                 SavePolicy::Never, defaults.RegistrySavePrompt);
    // This setting has no command line switch. The empty optional is given its type so that the
    // template can deduce Code.
    settings.LaunchArduino =
        ::Settle(std::optional<LaunchPolicy>(), store, kLaunchPolicyName, defaults.LaunchArduino,
                 LaunchPolicy::Never, defaults.LaunchArduino);
    // The one call where the fallback and the out-of-range result differ: a missing value gives
    // Development, a bad code gives Standard.
    settings.DevelopmentLibraries =
        ::Settle(params.modeOverride, store, kModeName, defaults.DevelopmentLibraries,
                 LibraryMode::Development, LibraryMode::Standard);
    settings.DevLibraryVersion =
        ::Settle(params.libraryVersionOverride, store, kLibraryChoiceName,
                 defaults.DevLibraryVersion, LibraryChoice::Force09x, defaults.DevLibraryVersion);
    settings.UploadBoard =
        ::Settle(std::optional<BoardChoice>(), store, kBoardName, defaults.UploadBoard,
                 BoardChoice::Diecimila, defaults.UploadBoard);
    return settings;
}

// The overrides in params serve only as flags for which values to keep; the values come from this
// object. If a switch set Always and the policy here is now Never, the result has Never.
// LaunchArduino and UploadBoard are always read from the store.
AppSettings AppSettings::Reread(const CmdLineParams& params, SettingsStore& store) const {
    CmdLineParams kept;
    if (params.savePolicyOverride) {
        kept.savePolicyOverride = RegistrySavePrompt;
    }
    if (params.modeOverride) {
        kept.modeOverride = DevelopmentLibraries;
    }
    if (params.libraryVersionOverride) {
        kept.libraryVersionOverride = DevLibraryVersion;
    }
    return Settle(kept, store);
}

// The upper bounds repeat the last codes passed in Settle. A new highest code has to be entered in
// both places, or the two will disagree on what is valid.
StoredSectionRules AppSettings::StoredRules() {
    const auto last = [](auto code) { return static_cast<int>(code); };
    return {"",
            {{kSavePolicyName, StoredKind::Integer, 0, last(SavePolicy::Never)},
             {kLaunchPolicyName, StoredKind::Integer, 0, last(LaunchPolicy::Never)},
             {kModeName, StoredKind::Integer, 0, last(LibraryMode::Development)},
             {kLibraryChoiceName, StoredKind::Integer, 0, last(LibraryChoice::Force09x)},
             {kBoardName, StoredKind::Integer, 0, last(BoardChoice::Diecimila)}}};
}

// The user is asked only under Ask. Never, and a value outside the enumerators, end in false
// without a question.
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
