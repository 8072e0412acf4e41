// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>
#include <variant>

#include "shell/SettingsStore.h"

// A store held in memory, for tests of the code that reads and writes settings.
class MemorySettingsStore : public SettingsStore {
public:
    using Value = std::variant<int, std::string>;

    int ReadInt(std::string_view section, std::string_view name, int fallback) override;
    bool WriteInt(std::string_view section, std::string_view name, int value) override;
    std::string ReadString(std::string_view section, std::string_view name,
                           std::string_view fallback) override;
    bool WriteString(std::string_view section, std::string_view name,
                     std::string_view value) override;
    bool ClearAll() override;
    std::vector<StoredValue> ReadAll() override;
    std::string Location() const override { return "memory"; }

    // Whether anything was written since the store was made.
    bool written() const { return writes_ > 0; }
    const std::map<std::string, std::map<std::string, Value, std::less<>>, std::less<>>& values()
        const {
        return values_;
    }

private:
    const Value* Find(std::string_view section, std::string_view name) const;

    std::map<std::string, std::map<std::string, Value, std::less<>>, std::less<>> values_;
    int writes_ = 0;
};
