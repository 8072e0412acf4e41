// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "shell/SettingsStore.h"

// A store held in memory: what a save writes, kept to be compared with the
// settings file instead of replacing it.
class StoreImage : public SettingsStore {
public:
    using Value = StoredValue::Value;
    // The values by section, then by name.
    using Sections = std::map<std::string, std::map<std::string, Value, std::less<>>, std::less<>>;

    int ReadInt(std::string_view section, std::string_view name, int fallback) override;
    bool WriteInt(std::string_view section, std::string_view name, int value) override;
    std::string ReadString(std::string_view section, std::string_view name,
                           std::string_view fallback) override;
    bool WriteString(std::string_view section, std::string_view name,
                     std::string_view value) override;
    bool ClearAll() override;
    // In section and name order.
    std::vector<StoredValue> ReadAll() override;
    std::string Location() const override { return {}; }

protected:
    const Sections& values() const { return values_; }

private:
    const Value* Find(std::string_view section, std::string_view name) const;

    Sections values_;
};
