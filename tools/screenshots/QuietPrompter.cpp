// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuietPrompter.h"

// Each call appends its text, or the title of a file request, to texts_ in call order and returns
// at once. Questions get the answer that commits to nothing: false, Cancel or no path. Icons are
// ignored.
void QuietPrompter::Show(std::string_view text, MessageIcon) {
    texts_.emplace_back(text);
}

bool QuietPrompter::Ask(std::string_view question, MessageIcon) {
    texts_.emplace_back(question);
    return false;
}

Answer QuietPrompter::AskYesNoCancel(std::string_view question, MessageIcon) {
    texts_.emplace_back(question);
    return Answer::Cancel;
}

std::optional<std::string> QuietPrompter::ChooseFileToOpen(const FileOpenRequest& request) {
    texts_.push_back(request.title);
    return std::nullopt;
}

std::optional<std::string> QuietPrompter::ChooseFileToSave(const FileSaveRequest& request) {
    texts_.push_back(request.title);
    return std::nullopt;
}
