#pragma once

#include <string>
#include <string_view>

// The text with every LF written as CR LF, the line end of generated files.
inline std::string Crlf(std::string_view text) {
    std::string result;
    result.reserve(text.size() + text.size() / 16);
    for (const char c : text) {
        if (c == '\n') {
            result += '\r';
        }
        result += c;
    }
    return result;
}
