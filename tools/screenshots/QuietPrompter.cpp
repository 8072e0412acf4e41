/*
 * Answers prompts without a screen: each call stores its text in texts_ and returns at once,
 * refusing questions and file choices.
 */
#include "QuietPrompter.h"

void QuietPrompter::Show(std::string_view text, MessageIcon) {
    texts_.emplace_back(text);
}

bool QuietPrompter::Ask(std::string_view question, MessageIcon) {
    texts_.emplace_back(question);
    return false;
}

std::optional<std::string> QuietPrompter::ChooseFileToOpen(const FileOpenRequest& request) {
    texts_.push_back(request.title);
    return std::nullopt;
}
