// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>
#include <vector>

#include "shell/StoredValue.h"

// Every section of the store the program reads, as its loader reads it.
const std::vector<StoredSectionRules>& KnownSettingsSections();

// The rule of a value of a known section; nullptr for a value the program
// does not know.
const StoredValueRule* FindStoredValueRule(std::string_view section, std::string_view name);
