// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "shell/StoredValue.h"

// How a stored value reads for the user: "Features / Watchdog Timer", the tab
// or dialog it belongs to and its label there. A value the program does not
// word by its section ("(root)" for the root) and its name as stored.
std::string SettingLabel(std::string_view section, std::string_view name);

// The value as its tab or dialog shows it: "on", "2, 3", "Heater", "Prompt
// after generate". A value the program does not word as stored, a text in
// quotes.
std::string SettingValueText(std::string_view section, std::string_view name,
                             const StoredValue::Value& value);

// Whether the program words the value, by SettingLabel and SettingValueText.
bool HasSettingWording(std::string_view section, std::string_view name);
