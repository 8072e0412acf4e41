// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The text with every LF written as CR LF, for expected generated files.
inline std::string Crlf(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '\n') {
            out += '\r';
        }
        out += c;
    }
    return out;
}

// Whether the text holds the part once the part's LFs are CR LF.
inline bool HoldsCrlf(std::string_view text, std::string_view part) {
    return text.find(Crlf(part)) != std::string_view::npos;
}
