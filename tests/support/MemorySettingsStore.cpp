// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MemorySettingsStore.h"

const MemorySettingsStore::Value* MemorySettingsStore::Find(std::string_view section,
                                                            std::string_view name) const {
    const auto found = values_.find(section);
    if (found == values_.end()) {
        return nullptr;
    }
    const auto value = found->second.find(name);
    return value == found->second.end() ? nullptr : &value->second;
}

int MemorySettingsStore::ReadInt(std::string_view section, std::string_view name, int fallback) {
    const Value* value = Find(section, name);
    return value && std::holds_alternative<int>(*value) ? std::get<int>(*value) : fallback;
}

bool MemorySettingsStore::WriteInt(std::string_view section, std::string_view name, int value) {
    ++writes_;
    values_[std::string(section)][std::string(name)] = value;
    return true;
}

std::string MemorySettingsStore::ReadString(std::string_view section, std::string_view name,
                                            std::string_view fallback) {
    const Value* value = Find(section, name);
    return value && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value)
                                                                : std::string(fallback);
}

bool MemorySettingsStore::WriteString(std::string_view section, std::string_view name,
                                      std::string_view value) {
    ++writes_;
    values_[std::string(section)][std::string(name)] = std::string(value);
    return true;
}

bool MemorySettingsStore::ClearAll() {
    ++writes_;
    values_.clear();
    return true;
}

std::vector<StoredValue> MemorySettingsStore::ReadAll() {
    std::vector<StoredValue> all;
    for (const auto& [section, values] : values_) {
        for (const auto& [name, value] : values) {
            all.push_back({section, name, value});
        }
    }
    return all;
}
