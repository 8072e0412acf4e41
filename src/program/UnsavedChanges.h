// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>
#include <utility>

#include "shell/StoredValue.h"

class SettingsStore;
struct PageValues;

// Whether the window's pages hold a change the settings file does not: a
// value a save would write that differs both from what a save would have
// written when the window opened and from what the store holds. Neither
// alone will do: the Main Relay modes and the features do not start from the
// store (the library's masks, the installed header), so a page nobody
// touched may differ from the store; and a value the user set and set back,
// or one a save since has kept, is no change to lose.
class UnsavedChanges {
public:
    // The pages' values as the window opened.
    explicit UnsavedChanges(const PageValues& atOpening);

    // A standard page number that fails its range check counts as a change:
    // it was typed, and no save can keep it.
    bool Any(const PageValues& now, SettingsStore& store) const;

private:
    std::map<std::pair<std::string, std::string>, StoredValue::Value> atOpening_;
};
