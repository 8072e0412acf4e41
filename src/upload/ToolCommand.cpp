// SPDX-License-Identifier: GPL-3.0-or-later
#include "upload/ToolCommand.h"

namespace {

// Turns a command into one line of log text. A word stays bare only when it is not empty and each
// of its characters is on a short list; other words are put in single quotes.
bool PlainWord(const std::string& word) {
    if (word.empty()) {
        return false;
    }
    for (const char c : word) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') ||
                           std::string_view("-_./:=,+@%").find(c) != std::string_view::npos;
        if (!plain) {
            return false;
        }
    }
    return true;
}

std::string Quoted(const std::string& word) {
    std::string text = "'";
    for (const char c : word) {
        // A single quote cannot stand inside single quotes, so it closes them, adds an escaped
        // quote and opens them again: it's becomes 'it'\''s'.
        text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return text + "'";
}

}  // namespace

std::string CommandText(const ToolCommand& command) {
    std::string text = PlainWord(command.program) ? command.program : Quoted(command.program);
    for (const std::string& word : command.arguments) {
        text += ' ';
        text += PlainWord(word) ? word : Quoted(word);
    }
    return text;
}
