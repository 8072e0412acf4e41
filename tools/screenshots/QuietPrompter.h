// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "shell/Prompter.h"

// Boxes for a run nobody watches: every text is kept, every question is
// answered No (or cancelled, where it can be) and no file is chosen. The scenes rendered put no box
// up, so any text kept means a scene went wrong.
class QuietPrompter : public Prompter {
public:
    void Show(std::string_view text, MessageIcon icon) override;
    bool Ask(std::string_view question, MessageIcon icon) override;
    Answer AskYesNoCancel(std::string_view question, MessageIcon icon) override;
    std::optional<std::string> ChooseFileToOpen(const FileOpenRequest& request) override;
    std::optional<std::string> ChooseFileToSave(const FileSaveRequest& request) override;

    const std::vector<std::string>& texts() const { return texts_; }

private:
    std::vector<std::string> texts_;
};
