// SPDX-License-Identifier: GPL-3.0-or-later
#include "adapters/JsonSettingsExportCodec.h"

#include <climits>
#include <cstdint>
#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

namespace {

// What a JSON value is, for a message.
std::string KindText(const Json& value) {
    // Lists, objects and texts are named by kind rather than quoted, which keeps a message short
    // whatever they hold. The rest show their JSON form, such as true, null or 1.5.
    if (value.is_array()) {
        return "a list";
    }
    if (value.is_object()) {
        return "an object";
    }
    if (value.is_string()) {
        return "a text";
    }
    return value.dump();
}

// Turns one parsed member into an exported value. A value that is neither a text nor an integer in
// range keeps the default kind and carries a description in its text.
ExportedValue Exported(const std::string& section, const std::string& name, const Json& value) {
    ExportedValue exported;
    exported.section = section;
    exported.name = name;
    // The test for large unsigned numbers has to come before the integer one, because the library
    // counts unsigned numbers as integers too. 9223372036854775808 is one above LLONG_MAX, so it
    // is kept as its digits instead of wrapping to a negative number.
    if (value.is_string()) {
        exported.kind = ExportedValue::Kind::Text;
        exported.text = value.get<std::string>();
    } else if (value.is_number_unsigned() && value.get<std::uint64_t>() > LLONG_MAX) {
        exported.text = value.dump();
    } else if (value.is_number_integer()) {
        exported.kind = ExportedValue::Kind::Integer;
        exported.integer = value.get<long long>();
    } else {
        exported.text = KindText(value);
    }
    return exported;
}

}  // namespace

std::string JsonSettingsExportCodec::Text(const SettingsExport& content) {
    Json sections = Json::object();
    for (const ExportedValue& value : content.values) {
        // Looked up again for each value, since an ordered object may move its members when one is
        // added. A new section starts as null and becomes an object at its first named value; a
        // repeated name overwrites the earlier value in place.
        Json& section = sections[value.section];
        if (value.kind == ExportedValue::Kind::Integer) {
            section[value.name] = value.integer;
        } else {
            section[value.name] = value.text;
        }
    }
    Json json = Json::object();
    json["format"] = content.format;
    json["formatVersion"] = content.formatVersion;
    json["programVersion"] = content.programVersion;
    json["sections"] = std::move(sections);
    // Without the replace handler, dump throws on a text that is not valid UTF-8.
    return json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

ExportParse JsonSettingsExportCodec::Parse(std::string_view text) {
    bool tooDeep = false;
    Json json;
    try {
        // Once the limit is passed the flag stays set and the callback discards everything that
        // follows, the enclosing values included. The parser still reads to the end, so a syntax
        // error further on is reported as NotJson instead.
        json = Json::parse(text, [&tooDeep](int depth, Json::parse_event_t, Json&) {
            tooDeep = tooDeep || depth > kMaxDepth;
            return !tooDeep;
        });
    } catch (const Json::parse_error& error) {
        return Fail(ExportFault{ExportFault::Kind::NotJson, error.byte, {}});
    }
    // Has to precede the object test: the discarded root is no object any more and would get the
    // wrong fault.
    if (tooDeep) {
        return Fail(ExportFault{ExportFault::Kind::TooDeep, 0, {}});
    }
    if (!json.is_object()) {
        return Fail(ExportFault{ExportFault::Kind::NotAnObject, 0, KindText(json)});
    }
    SettingsExport content;
    // A missing or wrongly typed header field is no failure here; content keeps its default and
    // the caller decides.
    if (const auto format = json.find("format"); format != json.end() && format->is_string()) {
        content.format = format->get<std::string>();
    }
    if (const auto version = json.find("formatVersion");
        version != json.end() && version->is_number_integer() &&
        !(version->is_number_unsigned() && version->get<std::uint64_t>() > LLONG_MAX)) {
        content.formatVersion = version->get<long long>();
    }
    if (const auto program = json.find("programVersion");
        program != json.end() && program->is_string()) {
        content.programVersion = program->get<std::string>();
    }
    const auto sections = json.find("sections");
    content.hasSections = sections != json.end() && sections->is_object();
    if (!content.hasSections) {
        return content;
    }
    for (const auto& [section, values] : sections->items()) {
        // A section that is not an object is noted by name and the others are still read.
        if (!values.is_object()) {
            content.badSections.push_back(section);
            continue;
        }
        for (const auto& [name, value] : values.items()) {
            content.values.push_back(Exported(section, name, value));
        }
    }
    return content;
}
