// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "program/SettingsExchange.h"

// A settings export as a JSON object: "format", "formatVersion",
// "programVersion" and "sections", an object of sections each holding an
// object of integer and text values.
class JsonSettingsExportCodec : public SettingsExportCodec {
public:
    // Deeper than any export (the file, its sections, a section, a value).
    static constexpr int kMaxDepth = 8;

    // Indented, one line end at the end; bytes that are not UTF-8 become U+FFFD.
    std::string Text(const SettingsExport& content) override;
    ExportParse Parse(std::string_view text) override;
};
