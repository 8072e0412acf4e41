// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/CloseRule.h"

#include "program/PageValues.h"
#include "program/UnsavedChanges.h"
#include "shell/Generation.h"
#include "shell/Prompter.h"

// Takes a close through the policy, then the question if the policy asks, then the save, and stops
// at the first step that settles it. Once a save is tried, only a completed one lets the window
// close.
CloseChoice ConfirmClose(const PageValues& now, const UnsavedChanges& unsaved, SavePolicy policy,
                         SettingsStore& store, Prompter& prompter) {
    if (policy == SavePolicy::Never || !unsaved.Any(now, store)) {
        return CloseChoice::Close;
    }
    if (policy == SavePolicy::Ask) {
        switch (prompter.AskYesNoCancel(kSaveBeforeClosingQuestion, MessageIcon::Question)) {
            case Answer::Yes:
                // Yes goes on to the same save that the policy without a question reaches
                // directly.
                break;
            case Answer::No:
                return CloseChoice::Close;
            case Answer::Cancel:
                return CloseChoice::Stay;
        }
    }
    switch (SavePageValues(now, store, prompter)) {
        case PageSave::Saved:
            return CloseChoice::Close;
        case PageSave::NotKept:
            prompter.Inform(kSettingsNotSaved);
            break;
        case PageSave::Refused:
            break;
    }
    return CloseChoice::Stay;
}
