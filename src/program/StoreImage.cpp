// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/StoreImage.h"

namespace {

// Keeps settings in memory, each filed in values_ under its section and name together and tagged
// as a number or a text. Writes put entries in, the typed reads look one up or give the caller's
// fallback, and ReadAll copies everything out as a flat list.
std::pair<std::string, std::string> Key(std::string_view section, std::string_view name) {
    return {std::string(section), std::string(name)};
}

}  // namespace

int StoreImage::ReadInt(std::string_view section, std::string_view name, int fallback) {
    const auto found = values_.find(Key(section, name));
    // A missing key and a value of the other type both end as null: a stored text "5" is not
    // converted, so ReadInt gives the fallback.
    const int* value = found == values_.end() ? nullptr : std::get_if<int>(&found->second);
    return value ? *value : fallback;
}

bool StoreImage::WriteInt(std::string_view section, std::string_view name, int value) {
    // Assigning replaces an earlier value along with its type.
    values_[Key(section, name)] = value;
    return true;
}

std::string StoreImage::ReadString(std::string_view section, std::string_view name,
                                   std::string_view fallback) {
    const auto found = values_.find(Key(section, name));
    const std::string* value =
        found == values_.end() ? nullptr : std::get_if<std::string>(&found->second);
    return value ? *value : std::string(fallback);
}

bool StoreImage::WriteString(std::string_view section, std::string_view name,
                             std::string_view value) {
    values_[Key(section, name)] = std::string(value);
    return true;
}

bool StoreImage::ClearAll() {
    values_.clear();
    return true;
}

std::vector<StoredValue> StoreImage::ReadAll() {
    std::vector<StoredValue> all;
    all.reserve(values_.size());
    for (const auto& [key, value] : values_) {
        all.push_back({key.first, key.second, value});
    }
    return all;
}
