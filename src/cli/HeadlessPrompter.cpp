/*
 * Replaces message boxes and file dialogs with prefixed lines on a stream and answers at once, so
 * that a generator never waits for input.
 */
#include "cli/HeadlessPrompter.h"

#include "shell/AppSettings.h"

void HeadlessPrompter::Show(std::string_view text, MessageIcon /*icon*/) {
    messages_ << "twgen: " << text << '\n';
}

bool HeadlessPrompter::Ask(std::string_view question, MessageIcon /*icon*/) {
    // The match is by text, so a caller must pass kSaveSettingsQuestion itself; a reworded
    // question would be answered Yes.
    const bool yes = question != kSaveSettingsQuestion;
    messages_ << "twgen: " << question << (yes ? " Yes" : " No") << '\n';
    return yes;
}

std::optional<std::string> HeadlessPrompter::ChooseFileToOpen(const FileOpenRequest& request) {
    messages_ << "twgen: " << request.title << ": no file chosen\n";
    return std::nullopt;
}

std::optional<std::string> HeadlessPrompter::ChooseFileToSave(const FileSaveRequest& request) {
    messages_ << "twgen: " << request.title << ": no file chosen\n";
    return std::nullopt;
}
