// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <climits>
#include <string>
#include <variant>
#include <vector>

// One value of the settings store: an integer or a text, in a section under a name.
struct StoredValue {
    using Value = std::variant<int, std::string>;

    std::string section;
    std::string name;
    Value value;
};

enum class StoredKind { Integer, Text };

// What a section's loader keeps as it is stored of one value: its kind and,
// for an integer, the range outside which the loader reads something else.
struct StoredValueRule {
    std::string name;
    StoredKind kind = StoredKind::Integer;
    int low = INT_MIN;
    int high = INT_MAX;
    bool secret = false;  // protected by this account's key, useless elsewhere
};

// The values a section of the store holds, as its loader reads them.
struct StoredSectionRules {
    std::string section;
    std::vector<StoredValueRule> values;
};
