// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SettingsChoice.h"

#include "shell/ArduinoEnvironment.h"
#include "shell/Prompter.h"

namespace {

// Makes a changed value current and writes its code; whether it changed.
template <typename Code>
bool TakeChanged(Code chosen, Code& current, SettingsStore& store, std::string_view name) {
    if (chosen == current) {
        return false;
    }
    // The assignment comes before the write, and TakeEffect relies on it: it reads only the
    // current settings, not the chosen ones.
    current = chosen;
    store.WriteInt("", name, static_cast<int>(chosen));
    return true;
}

// What follows once the values are current: the IDE is looked for again, the
// library generation resolved anew and the Features page read again; then,
// with the restart flag set, the user is asked whether to restart now.
RestartChoice TakeEffect(SettingsConfirmation& confirmation) {
    // Refresh is handed the library version from the current settings, so both callers store the
    // new values before they come here.
    confirmation.arduino.Refresh(confirmation.current.DevLibraryVersion, confirmation.folders);
    // An empty std::function throws when it is called, so a window without a Features page is
    // skipped.
    if (confirmation.reloadFeatures) {
        confirmation.reloadFeatures();
    }
    // The flag lives outside this call, so one left set by earlier work also leads to the
    // question, even when nothing changed this time.
    if (!confirmation.restartFlag) {
        return RestartChoice::None;
    }
    if (confirmation.prompter.Ask(kRestartQuestion, MessageIcon::None)) {
        return RestartChoice::Now;
    }
    confirmation.prompter.Show(kRestartLaterNote, MessageIcon::None);
    // Clearing the flag keeps the next OK from asking again for the same pending mode. When the
    // answer is to restart now, the flag stays set.
    confirmation.restartFlag = false;
    return RestartChoice::Later;
}

}  // namespace

bool ClearSettings(SettingsStore& store, Prompter& prompter) {
    // Declining and a failed erase both return false, but only the failed erase is reported to the
    // user.
    if (!prompter.AskYesNo(kClearSettingsQuestion)) {
        return false;
    }
    const bool cleared = store.ClearAll();
    prompter.Inform(cleared ? kSettingsCleared : kSettingsNotCleared);
    return cleared;
}

RestartChoice ConfirmSettings(const AppSettings& chosen, SettingsConfirmation& confirmation) {
    AppSettings& current = confirmation.current;
    SettingsStore& store = confirmation.store;
    TakeChanged(chosen.RegistrySavePrompt, current.RegistrySavePrompt, store, "RegistrySavePrompt");
    TakeChanged(chosen.LaunchArduino, current.LaunchArduino, store, "LaunchArduino");
    // Of the five values only the mode raises the restart flag. An unchanged mode leaves the flag
    // as it was.
    if (TakeChanged(chosen.DevelopmentLibraries, current.DevelopmentLibraries, store,
                    "DevelopmentLibraries")) {
        confirmation.restartFlag = true;
    }
    TakeChanged(chosen.DevLibraryVersion, current.DevLibraryVersion, store, "DevLibraryVersion");
    TakeChanged(chosen.UploadBoard, current.UploadBoard, store, "UploadBoard");
    return TakeEffect(confirmation);
}

RestartChoice ApplyImportedSettings(const CmdLineParams& params,
                                    SettingsConfirmation& confirmation) {
    AppSettings& current = confirmation.current;
    const AppSettings stored = current.Reread(params, confirmation.store);
    // The running mode comes from the environment because the current settings may already hold a
    // mode that waits for a restart.
    const LibraryMode running =
        confirmation.arduino.standardMode ? LibraryMode::Standard : LibraryMode::Development;
    // Both tests must hold. With Standard running and Development pending, importing Standard
    // differs from the current value but matches the running mode, so no restart is due. Importing
    // Development again changes nothing and does not repeat the question.
    if (stored.DevelopmentLibraries != current.DevelopmentLibraries &&
        stored.DevelopmentLibraries != running) {
        confirmation.restartFlag = true;
    }
    // This must follow the comparison above, which needs the mode from before the import.
    current = stored;
    return TakeEffect(confirmation);
}

std::string IdeProgramText(std::string_view ideProgram) {
    if (ideProgram.empty()) {
        return "None found (arduino, arduino-ide or an arduino-ide AppImage)";
    }
    return std::string(ideProgram);
}
