// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/UnsavedChanges.h"

#include "program/PageValues.h"
#include "shell/SettingsStore.h"

namespace {

using ValueMap = std::map<std::pair<std::string, std::string>, StoredValue::Value>;

// Decides whether closing would lose something, by comparing lists of values indexed by section
// and name. The constructor keeps what a save would have written at opening; Any builds the same
// list for now and reads the store afresh, so a save made in between counts.
ValueMap ByName(std::vector<StoredValue> values) {
    ValueMap map;
    for (StoredValue& value : values) {
        map.emplace(std::pair(std::move(value.section), std::move(value.name)),
                    std::move(value.value));
    }
    return map;
}

bool Holds(const ValueMap& map, const std::pair<std::string, std::string>& key,
           const StoredValue::Value& value) {
    const auto found = map.find(key);
    return found != map.end() && found->second == value;
}

}  // namespace

UnsavedChanges::UnsavedChanges(const PageValues& atOpening)
    : atOpening_(ByName(PageValuesToSave(atOpening).value_or(std::vector<StoredValue>{}))) {}

bool UnsavedChanges::Any(const PageValues& now, SettingsStore& store) const {
    const std::optional<std::vector<StoredValue>> values = PageValuesToSave(now);
    // No list means the pages cannot be saved as they stand.
    if (!values) {
        return true;
    }
    const ValueMap stored = ByName(store.ReadAll());
    for (const StoredValue& value : *values) {
        const std::pair key(value.section, value.name);
        // Opened at 5 with 7 stored, 5 and 7 are no change but 6 is.
        if (!Holds(atOpening_, key, value.value) && !Holds(stored, key, value.value)) {
            return true;
        }
    }
    return false;
}
