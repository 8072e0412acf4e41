// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/Result.h"
#include "shell/StoredValue.h"

class SettingsStore;

// What names a file as a settings export, and the newest format this program reads.
inline constexpr std::string_view kSettingsExportFormat = "TWGen settings";
inline constexpr long long kSettingsExportVersion = 1;

// One value of an export file as read, before any check.
struct ExportedValue {
    enum class Kind { Integer, Text, Other };

    std::string section;
    std::string name;
    Kind kind = Kind::Other;
    long long integer = 0;  // with Integer
    std::string text;       // with Text; with Other, what the value is ("true", "an array")
};

// The content of an export file: what it says it is, and its values.
struct SettingsExport {
    std::string format;                    // kSettingsExportFormat in an export
    long long formatVersion = 0;           // 0 when missing or no whole number
    std::string programVersion;            // the version of the TWGen that wrote it
    bool hasSections = false;              // it holds an object of sections
    std::vector<std::string> badSections;  // sections that are no object of values
    std::vector<ExportedValue> values;
};

// Why an export file's text holds no export content.
struct ExportFault {
    enum class Kind {
        NotJson,      // the text stops being JSON at byte
        TooDeep,      // arrays or objects nested deeper than any export's
        NotAnObject,  // JSON, but not one object; holds says what it is
    };

    Kind kind = Kind::NotJson;
    std::size_t byte = 0;
    std::string holds;
};

// An export file's text as read: its content, or why the text is none.
using ExportParse = Result<SettingsExport, ExportFault>;

// Every value of the store but the protected ones (a Wifi password or a
// portal key opens only with this account's key), with this program's version.
SettingsExport BuildSettingsExport(SettingsStore& store);

// Whether the file's content may be imported, or why not, for the user. A
// value of a known section is checked as its loader reads it; a value the
// program does not know is kept as it is when it is an integer or a text.
Result<void> CheckSettingsImport(const ExportParse& parsed);

// One value an import changes: what the store held (nothing when absent) and
// what it will hold.
struct SettingChange {
    std::string section;
    std::string name;
    std::optional<StoredValue::Value> before;
    StoredValue::Value after;
};

// The values of a checked export that differ from the store's, in the file's order.
std::vector<SettingChange> SettingsImportChanges(const SettingsExport& content,
                                                 SettingsStore& store);

// The change as the user knows the value: "Main Relay / Port 2: Standard
// Lights → Heater", "Features / Watchdog Timer: off → on" (SettingNames); a
// missing value as "(none)".
std::string SettingChangeText(const SettingChange& change);

// The change as the file and the store hold it: "Main Relay / Port2: 336 →
// 337"; the root section shows as "(root)", a text in quotes.
std::string SettingChangeStoredText(const SettingChange& change);
