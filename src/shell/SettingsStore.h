// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/StoredValue.h"

class Prompter;

// The per-user store of sections holding named integer and text values. The
// empty section name is the root. A value of the other kind reads as absent.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual int ReadInt(std::string_view section, std::string_view name, int fallback) = 0;
    virtual bool WriteInt(std::string_view section, std::string_view name, int value) = 0;
    virtual std::string ReadString(std::string_view section, std::string_view name,
                                   std::string_view fallback) = 0;
    virtual bool WriteString(std::string_view section, std::string_view name,
                             std::string_view value) = 0;

    // Removes every section and value.
    virtual bool ClearAll() = 0;

    // Every integer and text value, section by section; values of another
    // kind are left out.
    virtual std::vector<StoredValue> ReadAll() = 0;

    // Where the values are kept, as shown to the user.
    virtual std::string Location() const = 0;

    // The writes made until the matching EndBatch may be kept together, at
    // once. False from EndBatch when they could not be kept.
    virtual void BeginBatch() {}
    [[nodiscard]] virtual bool EndBatch() { return true; }

    // Where an unreadable store was moved aside when it was opened; given once.
    virtual std::optional<std::string> TakeSetAsidePath() { return std::nullopt; }

    // Whether a store that may not be changed found its file unreadable when
    // it was opened and ignores it for this run; given once.
    virtual bool TakeIgnoredUnreadable() { return false; }
};

// Keeps the writes made through it together, so that saving a page replaces
// the store once rather than once per value, and tells whether all of them
// were kept.
class SettingsBatch {
public:
    explicit SettingsBatch(SettingsStore& store) : store_(store) { store_.BeginBatch(); }
    // A batch left without End (an exception on the way) still ends.
    ~SettingsBatch();
    SettingsBatch(const SettingsBatch&) = delete;
    SettingsBatch& operator=(const SettingsBatch&) = delete;

    void WriteInt(std::string_view section, std::string_view name, int value);
    void WriteString(std::string_view section, std::string_view name, std::string_view value);

    // Ends the batch: true when every write was kept.
    [[nodiscard]] bool End();

private:
    SettingsStore& store_;
    bool written_ = true;
    bool ended_ = false;
};

// Tells the user once that the store could not be read: where it was kept,
// or that it is ignored for this run.
void ReportSetAsideStore(SettingsStore& store, Prompter& prompter);
