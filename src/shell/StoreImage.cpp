// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/StoreImage.h"

// Keeps settings in a nested ordered map, by section and then by name, with nothing written to
// disk. Both read methods go through this lookup, which gives null for a missing section or name
// and adds no entry. The pointer it returns leads into the map, so it holds only until that value
// is removed. Writes and clearing change the map directly and report success.
const StoreImage::Value* StoreImage::Find(std::string_view section, std::string_view name) const {
    const auto found = values_.find(section);
    if (found == values_.end()) {
        return nullptr;
    }
    const auto value = found->second.find(name);
    return value == found->second.end() ? nullptr : &value->second;
}

int StoreImage::ReadInt(std::string_view section, std::string_view name, int fallback) {
    const Value* value = Find(section, name);
    // get_if gives null when the value holds text, so a value of the wrong kind reads as the
    // fallback, just like a missing one.
    const int* number = value ? std::get_if<int>(value) : nullptr;
    return number ? *number : fallback;
}

bool StoreImage::WriteInt(std::string_view section, std::string_view name, int value) {
    // Indexing creates the section and the name when they are new. An existing value is replaced
    // even if it was text.
    values_[std::string(section)][std::string(name)] = value;
    return true;
}

std::string StoreImage::ReadString(std::string_view section, std::string_view name,
                                   std::string_view fallback) {
    const Value* value = Find(section, name);
    const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : std::string(fallback);
}

bool StoreImage::WriteString(std::string_view section, std::string_view name,
                             std::string_view value) {
    values_[std::string(section)][std::string(name)] = std::string(value);
    return true;
}

bool StoreImage::ClearAll() {
    values_.clear();
    return true;
}

std::vector<StoredValue> StoreImage::ReadAll() {
    std::vector<StoredValue> all;
    for (const auto& [section, values] : values_) {
        for (const auto& [name, value] : values) {
            // Section and name are copied from the map keys, so the list stays valid after later
            // writes.
            all.push_back({section, name, value});
        }
    }
    return all;
}
