// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>

#include "shell/Prompter.h"

// The prompter of a run without a window: every box goes to the stream as a
// line "twgen: TEXT" (a failure with the system's reason where the box leaves
// it out), every question is answered Yes except the one about saving
// settings (a question that can be cancelled too), and no file is chosen.
class HeadlessPrompter : public Prompter {
public:
    explicit HeadlessPrompter(std::ostream& messages) : messages_(messages) {}

    void Show(std::string_view text, MessageIcon icon) override;
    void ShowFailure(std::string_view text, std::string_view withReason, MessageIcon icon) override;
    bool Ask(std::string_view question, MessageIcon icon) override;
    Answer AskYesNoCancel(std::string_view question, MessageIcon icon) override;
    std::optional<std::string> ChooseFileToOpen(const FileOpenRequest& request) override;
    std::optional<std::string> ChooseFileToSave(const FileSaveRequest& request) override;

private:
    std::ostream& messages_;
};
