// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <vector>

#include "features/FeatureSet.h"
#include "shell/Policies.h"
#include "shell/StoredValue.h"
#include "sketch/ControllerOptions.h"
#include "sketch/CustomMenu.h"
#include "sketch/RelayConfig.h"
#include "stdlib/StdConfig.h"
#include "stdlib/StdPageFields.h"

class Prompter;
class SettingsStore;
struct ProgramState;

// What the standard page holds until its Generate reads it.
struct StandardPageFields {
    StdPageFields fields;  // as typed
    StdPorts disableBoxes{};
};

// What the window's pages hold, as a save takes it: the records the pages
// edit, with what a page holds back until it is left or generates put in by
// the page (the Features page's ticks, the standard page's fields as typed).
struct PageValues {
    LibraryMode mode = LibraryMode::Development;
    FeatureSet features;
    RelayConfig relay;
    ControllerOptions options;
    CustomMenu menu;
    StdConfig standard;
    // The standard page's fields, once the page has put them in.
    std::optional<StandardPageFields> standardPage;

    // The records of the pages of the mode as they stand.
    static PageValues Of(const ProgramState& program, LibraryMode mode);
};

// How a save of the pages' values went.
enum class PageSave {
    Saved,
    Refused,  // a standard page number failed its range check (its message was shown)
    NotKept,  // the store could not keep the values
};

// Saves the pages' values the way a Generate of the mode saves them: in the
// development mode the Controller's settings after the generation rules
// (SaveControllerSettings), in the standard mode the standard page's values
// once they pass its range check (StdConfig::Save). The values stay as given.
PageSave SavePageValues(const PageValues& values, SettingsStore& store, Prompter& prompter);

// The values SavePageValues would write, in section and name order, written
// nowhere; nothing when a standard page number fails its check. Shows nothing.
std::optional<std::vector<StoredValue>> PageValuesToSave(const PageValues& values);
