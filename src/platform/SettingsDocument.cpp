// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SettingsDocument.h"

#include <climits>
#include <cstdint>

namespace {

// Whether no array or object lies deeper than the limit. Text inside strings
// is skipped; for text that is not JSON the count is exact up to the first
// fault, which is as far as the parser goes.
bool NestingWithin(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // A backslash shields exactly one character, so the quote in \" does not end the
            // string, while in \\" it does.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            // The outermost object counts as level 1. With a limit of 16, the seventeenth open
            // bracket fails.
            if (++depth > limit) {
                return false;
            }
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return true;
}

}  // namespace

std::optional<SettingsDocument> SettingsDocument::Parse(std::string_view text) {
    // Both limits are checked before parsing, so an oversized or too deeply nested text is refused
    // before any values are built from it.
    if (text.size() > kMaxFileBytes || !NestingWithin(text, kMaxDepth)) {
        return std::nullopt;
    }
    // The false turns exceptions off; a syntax error gives a discarded value instead, tested next.
    // Requiring an object here lets the other methods look up members of json_ without checking
    // its type.
    Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        return std::nullopt;
    }
    SettingsDocument document;
    document.json_ = std::move(parsed);
    return document;
}

const SettingsDocument::Json* SettingsDocument::Find(std::string_view section,
                                                     std::string_view name) const {
    const auto found = json_.find(section);
    if (found == json_.end() || !found->is_object()) {
        return nullptr;
    }
    const auto value = found->find(name);
    // The pointer leads into this document, so it must not be used after the document is gone or
    // Set has replaced the section.
    return value == found->end() ? nullptr : &*value;
}

std::vector<StoredValue> SettingsDocument::Values() const {
    std::vector<StoredValue> values;
    for (const auto& [section, members] : json_.items()) {
        if (!members.is_object()) {
            continue;
        }
        for (const auto& [name, value] : members.items()) {
            if (value.is_string()) {
                values.push_back({section, name, value.get<std::string>()});
            } else if (value.is_number_unsigned()) {
                const auto number = value.get<std::uint64_t>();
                // A number such as 2147483648 is left out of the list but stays in the document,
                // so Text still writes it.
                if (number <= static_cast<std::uint64_t>(INT_MAX)) {
                    values.push_back({section, name, static_cast<int>(number)});
                }
            } else if (value.is_number_integer()) {
                const auto number = value.get<std::int64_t>();
                if (number >= INT_MIN && number <= INT_MAX) {
                    values.push_back({section, name, static_cast<int>(number)});
                }
            }
        }
    }
    return values;
}

void SettingsDocument::Set(const std::string& section, const std::string& name, const Json& value) {
    // Indexing a missing section inserts null, which is no object either, so new and unusable
    // sections take the same path.
    Json& sectionJson = json_[section];
    if (!sectionJson.is_object()) {
        sectionJson = Json::object();
    }
    sectionJson[name] = value;
}

std::string SettingsDocument::Text() const {
    return json_.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}
