// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "shell/SettingsStore.h"

// A settings store that says it lives elsewhere: every read and write goes
// to the wrapped store, and Location is the given path. The screenshots show
// a user's home in the Settings dialog, not the temporary one they use.
class ShownLocationStore : public SettingsStore {
public:
    ShownLocationStore(SettingsStore& store, std::string location)
        : store_(store), location_(std::move(location)) {}

    int ReadInt(std::string_view section, std::string_view name, int fallback) override {
        return store_.ReadInt(section, name, fallback);
    }
    bool WriteInt(std::string_view section, std::string_view name, int value) override {
        return store_.WriteInt(section, name, value);
    }
    std::string ReadString(std::string_view section, std::string_view name,
                           std::string_view fallback) override {
        return store_.ReadString(section, name, fallback);
    }
    bool WriteString(std::string_view section, std::string_view name,
                     std::string_view value) override {
        return store_.WriteString(section, name, value);
    }
    bool ClearAll() override { return store_.ClearAll(); }
    std::string Location() const override { return location_; }
    void BeginBatch() override { store_.BeginBatch(); }
    bool EndBatch() override { return store_.EndBatch(); }
    std::optional<std::string> TakeSetAsidePath() override { return store_.TakeSetAsidePath(); }
    bool TakeIgnoredUnreadable() override { return store_.TakeIgnoredUnreadable(); }
    std::vector<StoredValue> ReadAll() override { return store_.ReadAll(); }

private:
    SettingsStore& store_;
    std::string location_;
};
