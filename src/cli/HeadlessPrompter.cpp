// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/HeadlessPrompter.h"

#include <string>
#include <string_view>
#include <vector>

#include "shell/AppSettings.h"

namespace {

// The paragraphs of a box's text (parted by blank lines), each as its lines.
std::vector<std::vector<std::string_view>> Paragraphs(std::string_view text) {
    std::vector<std::vector<std::string_view>> paragraphs(1);
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        if (line.find_first_not_of(' ') == std::string_view::npos) {
            if (!paragraphs.back().empty()) {
                paragraphs.emplace_back();
            }
        } else {
            paragraphs.back().push_back(line);
        }
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    if (paragraphs.back().empty()) {
        paragraphs.pop_back();
    }
    return paragraphs;
}

// A box's text for the terminal: its paragraphs joined into one line, but
// each line of a list (a paragraph of several lines) on a line of its own,
// indented.
std::string Lines(std::string_view text) {
    std::string lines;
    bool lineOpen = false;  // the last line takes the next paragraph
    for (const std::vector<std::string_view>& paragraph : Paragraphs(text)) {
        if (paragraph.size() == 1 && lineOpen) {
            lines += ' ';
            lines += paragraph.front();
            continue;
        }
        if (paragraph.size() == 1) {
            lines += lines.empty() ? "" : "\n  ";
            lines += paragraph.front();
            lineOpen = true;
            continue;
        }
        for (std::string_view line : paragraph) {
            lines += lines.empty() ? "" : "\n  ";
            lines += line;
        }
        lineOpen = false;
    }
    return lines;
}

}  // namespace

void HeadlessPrompter::Show(std::string_view text, MessageIcon /*icon*/) {
    messages_ << "twgen: " << Lines(text) << '\n';
}

void HeadlessPrompter::ShowFailure(std::string_view /*text*/, std::string_view withReason,
                                   MessageIcon icon) {
    Show(withReason, icon);
}

bool HeadlessPrompter::Ask(std::string_view question, MessageIcon /*icon*/) {
    const bool yes = question != kSaveSettingsQuestion;
    messages_ << "twgen: " << Lines(question) << (yes ? " Yes" : " No") << '\n';
    return yes;
}

Answer HeadlessPrompter::AskYesNoCancel(std::string_view question, MessageIcon icon) {
    return Ask(question, icon) ? Answer::Yes : Answer::No;
}

std::optional<std::string> HeadlessPrompter::ChooseFileToOpen(const FileOpenRequest& request) {
    messages_ << "twgen: " << request.title << ": no file chosen\n";
    return std::nullopt;
}

std::optional<std::string> HeadlessPrompter::ChooseFileToSave(const FileSaveRequest& request) {
    messages_ << "twgen: " << request.title << ": no file chosen\n";
    return std::nullopt;
}
