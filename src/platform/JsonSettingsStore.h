// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/SettingsStore.h"

class SettingsDocument;

// The settings store as one JSON object in a file: each member is a section
// ("" is the root) holding an object of integer and text values. Members it
// does not know are kept. Every write re-reads the file under an advisory lock
// and replaces it atomically, so concurrent instances lose none of each
// other's values. A file that cannot be read (not a regular file, larger or
// nested deeper than any real one, not a JSON object) is moved aside, never
// deleted; opened read-only, the store leaves it as it is and ignores it.
// Where the path is a symbolic link, all of this happens to the file the
// links lead to (made there when missing), and the links are kept; links
// that cannot be followed make the store unwritable.
class JsonSettingsStore : public SettingsStore {
public:
    enum class Access {
        ReadWrite,
        ReadOnly,  // never creates, moves or changes a file; every write is refused
    };

    explicit JsonSettingsStore(std::string path, Access access = Access::ReadWrite);
    ~JsonSettingsStore() override;

    // $XDG_CONFIG_HOME/Brackwater/TWGen.json, or ~/.config when that is not an
    // absolute path.
    static std::string DefaultPath();

    int ReadInt(std::string_view section, std::string_view name, int fallback) override;
    bool WriteInt(std::string_view section, std::string_view name, int value) override;
    std::string ReadString(std::string_view section, std::string_view name,
                           std::string_view fallback) override;
    bool WriteString(std::string_view section, std::string_view name,
                     std::string_view value) override;
    bool ClearAll() override;
    std::vector<StoredValue> ReadAll() override;
    std::string Location() const override { return path_; }
    void BeginBatch() override;
    bool EndBatch() override;
    std::optional<std::string> TakeSetAsidePath() override;
    bool TakeIgnoredUnreadable() override;

private:
    struct Pending;

    bool Write(Pending write);
    bool Flush();
    // Reads the file the store's links lead to; one that cannot be read is
    // moved aside there, so the links are kept.
    void Load(const std::string& target);

    std::string path_;
    Access access_;
    std::unique_ptr<SettingsDocument> document_;
    std::vector<Pending> pending_;
    int batchDepth_ = 0;
    std::optional<std::string> setAside_;
    bool ignoredUnreadable_ = false;
};
