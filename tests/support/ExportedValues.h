// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "program/SettingsExport.h"

// One value of an export file as the reader gives it.
inline ExportedValue ExportedInteger(std::string section, std::string name, long long number) {
    // Only integer is filled in; text keeps its default, so kind tells which of the two counts.
    ExportedValue value;
    value.section = std::move(section);
    value.name = std::move(name);
    value.kind = ExportedValue::Kind::Integer;
    value.integer = number;
    return value;
}

// The kind can be overridden for other values that carry their content in text; integer is left at
// its default.
inline ExportedValue ExportedText(std::string section, std::string name, std::string text,
                                  ExportedValue::Kind kind = ExportedValue::Kind::Text) {
    ExportedValue value;
    value.section = std::move(section);
    value.name = std::move(name);
    value.kind = kind;
    value.text = std::move(text);
    return value;
}
