// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/SettingsExport.h"

#include <climits>
#include <map>

#include "program/KnownSettings.h"
#include "program/SettingNames.h"
#include "shell/ProgramVersion.h"
#include "shell/SettingsStore.h"

namespace {

// Turns the store into an export and a parsed export into a list of changes, and words both
// problems and changes for the user. On the way in, CheckSettingsImport has to pass first, because
// SettingsImportChanges converts the values without checking them again. Both directions consult
// FindStoredValueRule, so a value marked secret is left out of an export and refused in an import.
std::string SectionText(std::string_view section) {
    return section.empty() ? "(root)" : std::string(section);
}

// Names a value in a refusal, with the names as the file spells them: "Main Relay" / "Port2". The
// root section goes without quotes, which sets it apart from a section really called "(root)".
std::string Named(std::string_view section, std::string_view name) {
    const std::string shown =
        section.empty() ? SectionText(section) : "\"" + std::string(section) + "\"";
    return shown + " / \"" + std::string(name) + "\"";
}

std::string ValueText(const StoredValue::Value& value) {
    if (const int* number = std::get_if<int>(&value)) {
        return std::to_string(*number);
    }
    return "\"" + std::get<std::string>(value) + "\"";
}

std::string RangeText(long long low, long long high) {
    // A range open at the top reads better without the largest int: 0 to INT_MAX becomes "at least
    // 0". When the lower end is INT_MIN as well, both ends are written out.
    if (high == INT_MAX && low != INT_MIN) {
        return "at least " + std::to_string(low);
    }
    return std::to_string(low) + " to " + std::to_string(high);
}

// Whether the value may be stored, or why not.
Result<void> CheckValue(const ExportedValue& value) {
    const std::string named = Named(value.section, value.name);
    const StoredValueRule* rule = FindStoredValueRule(value.section, value.name);
    // Comes before the other checks because their messages quote what the value holds; this one
    // gives only its name.
    if (rule && rule->secret) {
        return Fail(named + " is a protected value, which is never exported or imported.");
    }
    switch (value.kind) {
        case ExportedValue::Kind::Other:
            return Fail(named + " holds " + value.text +
                        ", which is neither a whole number nor a text.");
        case ExportedValue::Kind::Text:
            // A value without a rule passes with any text, since nothing is known about what it
            // should be.
            if (rule && rule->kind == StoredKind::Integer) {
                return Fail(named + " holds a text where a whole number belongs.");
            }
            return {};
        case ExportedValue::Kind::Integer:
            break;
    }
    if (rule && rule->kind == StoredKind::Text) {
        return Fail(named + " holds a number where a text belongs.");
    }
    // Without a rule the limits are those of int, because ValueOf later narrows the integer to
    // int. An unknown value of 3000000000 is therefore refused here rather than stored as a
    // different number.
    const long long low = rule ? rule->low : INT_MIN;
    const long long high = rule ? rule->high : INT_MAX;
    if (value.integer < low || value.integer > high) {
        return Fail(named + " holds " + std::to_string(value.integer) + ", out of its range (" +
                    RangeText(low, high) + ").");
    }
    return {};
}

// Expects a value that CheckValue has passed: the integer then fits an int, and the kind Other,
// whose text is only a description, does not occur.
StoredValue::Value ValueOf(const ExportedValue& value) {
    if (value.kind == ExportedValue::Kind::Integer) {
        return static_cast<int>(value.integer);
    }
    return value.text;
}

}  // namespace

SettingsExport BuildSettingsExport(SettingsStore& store) {
    SettingsExport content;
    content.format = kSettingsExportFormat;
    content.formatVersion = kSettingsExportVersion;
    content.programVersion = ProgramVersion();
    // Set even when the store has no values, so that an empty export still passes the check for
    // sections on import.
    content.hasSections = true;
    for (const StoredValue& stored : store.ReadAll()) {
        const StoredValueRule* rule = FindStoredValueRule(stored.section, stored.name);
        // A value without a rule is exported as well; only a rule that marks it secret keeps it
        // out.
        if (rule && rule->secret) {
            continue;
        }
        ExportedValue value;
        value.section = stored.section;
        value.name = stored.name;
        if (const int* number = std::get_if<int>(&stored.value)) {
            value.kind = ExportedValue::Kind::Integer;
            value.integer = *number;
        } else {
            value.kind = ExportedValue::Kind::Text;
            value.text = std::get<std::string>(stored.value);
        }
        content.values.push_back(std::move(value));
    }
    return content;
}

// Goes from the file as a whole down to single values and stops at the first problem, so the user
// is told of one at a time and a partly valid file is refused entirely.
Result<void> CheckSettingsImport(const ExportParse& parsed) {
    if (!parsed) {
        const ExportFault& fault = parsed.reason();
        switch (fault.kind) {
            case ExportFault::Kind::NotJson:
                return Fail("It is not JSON text (it stops making sense at byte " +
                            std::to_string(fault.byte) + ").");
            case ExportFault::Kind::TooDeep:
                return Fail("It nests lists and objects deeper than a settings export does.");
            case ExportFault::Kind::NotAnObject:
                // Leaves the switch for the message below, which names what the text holds instead
                // of an object.
                break;
        }
        return Fail("It is not a TWGen settings export: it holds " + fault.holds +
                    ", not an object.");
    }
    const SettingsExport& content = *parsed;
    // A missing version is read as 0, so the test for less than 1 also catches files that state
    // none.
    if (content.format != kSettingsExportFormat || content.formatVersion < 1 ||
        !content.hasSections) {
        return Fail("It is not a TWGen settings export.");
    }
    // Tested before the sections and values, so that a file in a newer format is reported as newer
    // and not by some part of it that this program cannot read.
    if (content.formatVersion > kSettingsExportVersion) {
        return Fail("It was written by a newer TWGen (" + content.programVersion +
                    ", export format " + std::to_string(content.formatVersion) +
                    "); this one reads format " + std::to_string(kSettingsExportVersion) + ".");
    }
    if (!content.badSections.empty()) {
        return Fail("Its section \"" + content.badSections.front() + "\" holds no values.");
    }
    for (const ExportedValue& value : content.values) {
        if (Result<void> checked = CheckValue(value); !checked) {
            return checked;
        }
    }
    return {};
}

// Walks the file's values and looks each one up in the store. Stored values that the file does not
// mention are not listed, so an import adds or replaces values but never removes any.
std::vector<SettingChange> SettingsImportChanges(const SettingsExport& content,
                                                 SettingsStore& store) {
    std::map<std::pair<std::string, std::string>, StoredValue::Value> stored;
    for (StoredValue& value : store.ReadAll()) {
        stored.emplace(std::pair(std::move(value.section), std::move(value.name)),
                       std::move(value.value));
    }
    std::vector<SettingChange> changes;
    for (const ExportedValue& value : content.values) {
        SettingChange change{value.section, value.name, std::nullopt, ValueOf(value)};
        if (const auto found = stored.find({value.section, value.name}); found != stored.end()) {
            // The variants compare by type as well as content: a stored text "5" differs from an
            // imported number 5 and counts as a change.
            if (found->second == change.after) {
                continue;
            }
            // Stays empty for a value the store does not have, which the texts below show as
            // "(none)".
            change.before = found->second;
        }
        changes.push_back(std::move(change));
    }
    return changes;
}

std::string SettingChangeText(const SettingChange& change) {
    const auto shown = [&change](const StoredValue::Value& value) {
        return SettingValueText(change.section, change.name, value);
    };
    return SettingLabel(change.section, change.name) + ": " +
           (change.before ? shown(*change.before) : "(none)") + " → " + shown(change.after);
}

// Uses the stored names and raw values where SettingChangeText uses the wordings, so a drop-down
// choice appears here as its number.
std::string SettingChangeStoredText(const SettingChange& change) {
    return SectionText(change.section) + " / " + change.name + ": " +
           (change.before ? ValueText(*change.before) : "(none)") + " → " + ValueText(change.after);
}
