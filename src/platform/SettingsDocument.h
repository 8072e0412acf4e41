// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/StoredValue.h"

// The settings file's JSON text as a document: one object whose members are
// sections holding objects of values. Members it does not know are kept. Each
// object's members are indexed by name, so reading a file is linear in its size.
class SettingsDocument {
public:
    using Json = nlohmann::json;

    // Far above any real settings file; a larger file is not read at all.
    static constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;
    // Arrays and objects nested deeper than this make a file unreadable.
    static constexpr int kMaxDepth = 16;

    // The document of the text, or nothing when the text is not one JSON
    // object within the size and depth limits.
    static std::optional<SettingsDocument> Parse(std::string_view text);

    // The value in the section, or nullptr when the section or the value is missing.
    const Json* Find(std::string_view section, std::string_view name) const;

    // Every value that is a 32-bit integer or a text, section by section.
    std::vector<StoredValue> Values() const;

    // Sets the value, creating the section (or replacing a member of that name
    // that is not an object).
    void Set(const std::string& section, const std::string& name, const Json& value);

    // The file's text: indented, one line end at the end. Bytes that are not
    // UTF-8 become U+FFFD rather than failing.
    std::string Text() const;

private:
    Json json_ = Json::object();
};
