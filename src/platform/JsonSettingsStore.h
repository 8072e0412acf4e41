#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/SettingsStore.h"

// The settings store as one JSON object in a file: each member is a section
// ("" is the root) holding an object of integer and text values. Members it
// does not know are kept. Every write re-reads the file under an advisory lock
// and replaces it atomically, so concurrent instances lose none of each
// other's values. A file that does not parse is moved aside, never deleted.
class JsonSettingsStore : public SettingsStore {
public:
    explicit JsonSettingsStore(std::string path);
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
    std::string Location() const override { return path_; }
    void BeginBatch() override;
    bool EndBatch() override;
    std::optional<std::string> TakeSetAsidePath() override;

private:
    struct Document;
    struct Pending;

    bool Write(std::string_view section, std::string_view name, const Document& value);
    bool Flush();
    void Load();

    std::string path_;
    std::unique_ptr<Document> document_;
    std::vector<Pending> pending_;
    int batchDepth_ = 0;
    std::optional<std::string> setAside_;
};
