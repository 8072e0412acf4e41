// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

#include "sketch/CustomMenu.h"

// One item of the Custom Menu page's "Predefined Functions" pop-up: the
// submenu it stands in (empty at the top level), its text and the snippet that
// choosing it appends to the code.
struct PredefinedFunctionItem {
    std::string_view submenu;
    std::string_view label;
    int snippetId;
};

// The pop-up in menu order: the items of a submenu stand together, the
// submenus first, then the items of the top level.
inline constexpr std::array<PredefinedFunctionItem, 12> kPredefinedFunctionsMenu{{
    {"Start", "Feeding Mode", CustomMenu::kFeedingModeStart},
    {"Start", "Water Change", CustomMenu::kWaterChangeModeStart},
    {"Clear", "ATO", CustomMenu::kAtoClear},
    {"Clear", "Overheat", CustomMenu::kOverheatClear},
    {"Calibrate", "PH", CustomMenu::kCalibratePh},
    {"Calibrate", "Salinity", CustomMenu::kCalibrateSalinity},
    {"Lights", "Turn On", CustomMenu::kLightsOn},
    {"Lights", "Turn Off", CustomMenu::kLightsOff},
    {"", "Set Date / Time", CustomMenu::kSetDateTime},
    {"", "Display Text Entry", CustomMenu::kDisplayTextEntry},
    {"", "Display Version", CustomMenu::kDisplayVersion},
    {"", "Reset Watchdog", CustomMenu::kResetWatchdog},
}};
