// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "shell/Policies.h"

class Prompter;
class SettingsStore;
class UnsavedChanges;
struct PageValues;

// The question put when the window closes with changes the store lacks.
inline constexpr std::string_view kSaveBeforeClosingQuestion = "Save the changes before closing?";

// Whether the window may close.
enum class CloseChoice { Close, Stay };

// The rule of every way the window closes (Close, File > Exit, the close box,
// Ctrl+Q, a restart): with no unsaved change it closes. Otherwise by the save
// policy: "prompt" asks (Yes saves, No closes, Cancel stays), "always" saves,
// "never" closes. The save is the one a Generate makes (SavePageValues); a
// save the store cannot keep is reported as after a Generate, and a standard
// page number its check refuses has its message; the window stays then.
CloseChoice ConfirmClose(const PageValues& now, const UnsavedChanges& unsaved, SavePolicy policy,
                         SettingsStore& store, Prompter& prompter);
