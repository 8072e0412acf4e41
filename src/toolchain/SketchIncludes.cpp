// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolchain/SketchIncludes.h"

#include <algorithm>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view TrimStart(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    return text;
}

// The text with comments replaced by a blank, line ends kept; string and
// character literals are skipped over, so that "//" in one opens nothing.
std::string WithoutComments(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The null stands in for a next character at the end of the text, so a last "/" opens no
        // comment and nothing is read past the end.
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (c == '/' && next == '/') {
            while (i < text.size() && text[i] != '\n') {
                ++i;
            }
            kept += ' ';
            if (i < text.size()) {
                kept += '\n';
            }
            continue;
        }
        if (c == '/' && next == '*') {
            const std::size_t end = text.find("*/", i + 2);
            const std::size_t stop = end == std::string_view::npos ? text.size() : end + 2;
            kept += ' ';
            // A comment over three lines adds two line ends, so the text after it does not join
            // the line where the comment began.
            kept.append(
                static_cast<std::size_t>(std::count(text.begin() + static_cast<long>(i),
                                                    text.begin() + static_cast<long>(stop), '\n')),
                '\n');
            // The loop's own step then moves to the first character after the comment.
            i = stop - 1;
            continue;
        }
        if (c == '"' || c == '\'') {
            kept += c;
            // A literal also ends at the line end, so a lone apostrophe, as in "#error don't",
            // cannot swallow the lines below it.
            for (++i; i < text.size() && text[i] != c && text[i] != '\n'; ++i) {
                kept += text[i];
                // The character after a backslash is copied along with it, so that \" does not
                // close the string. A line end is left for the loop to see.
                if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] != '\n') {
                    kept += text[++i];
                }
            }
            if (i < text.size()) {
                kept += text[i];
            }
            continue;
        }
        kept += c;
    }
    return kept;
}

// The directive of a line ("include", "if", ...) and the text after it;
// an empty directive for a line that is none.
std::pair<std::string_view, std::string_view> Directive(std::string_view line) {
    line = TrimStart(line);
    if (line.empty() || line.front() != '#') {
        return {};
    }
    line = TrimStart(line.substr(1));
    std::size_t end = 0;
    // Stopping at the first other character lets "#include<Wire.h>" work without a blank: the
    // directive is "include" and the rest starts at "<".
    while (end < line.size() && ((line[end] >= 'a' && line[end] <= 'z') || line[end] == '_')) {
        ++end;
    }
    return {line.substr(0, end), TrimStart(line.substr(end))};
}

}  // namespace

// Strips the comments first, then walks the lines with a stack of open conditionals, so that a
// commented-out #if or #endif cannot upset the nesting. The headers are copied into strings
// because the views point into the local text.
std::vector<std::string> SketchIncludes(std::string_view sketchText) {
    const std::string text = WithoutComments(sketchText);
    std::vector<std::string> headers;
    // Open conditionals, innermost last: true for those inside an "#if 0".
    std::vector<bool> skipping;
    // One skipped level hides all the levels inside it, so an #ifdef within an "#if 0" stays
    // hidden although its own entry is false.
    const auto skipped = [&skipping] {
        return std::find(skipping.begin(), skipping.end(), true) != skipping.end();
    };
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        std::string_view line = rest.substr(0, end);
        // The smaller value keeps the step inside the view when the last line has no line end.
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        const auto [directive, argument] = Directive(line);
        if (directive == "if" || directive == "ifdef" || directive == "ifndef") {
            std::string_view condition = argument;
            while (!condition.empty() && IsBlank(condition.back())) {
                condition.remove_suffix(1);
            }
            // Every conditional is pushed, skipped or not, so that each #endif takes away its own
            // entry.
            skipping.push_back(directive == "if" && condition == "0");
        } else if ((directive == "else" || directive == "elif") && !skipping.empty()) {
            // The other branch of an "#if 0" counts as taken. An #else or #endif with nothing open
            // is ignored, as back and pop_back need an entry.
            skipping.back() = false;
        } else if (directive == "endif" && !skipping.empty()) {
            skipping.pop_back();
        } else if (directive == "include" && !skipped() && argument.starts_with('<')) {
            const std::size_t close = argument.find('>');
            // A position of 1 means "<>", which names nothing. For "<Wire.h>" the bracket closes
            // at 7, and the six characters from 1 are the name.
            if (close != std::string_view::npos && close > 1) {
                std::string header(argument.substr(1, close - 1));
                if (std::find(headers.begin(), headers.end(), header) == headers.end()) {
                    headers.push_back(std::move(header));
                }
            }
        }
    }
    return headers;
}
