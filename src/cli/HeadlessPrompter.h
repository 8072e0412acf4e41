#pragma once

#include <ostream>

#include "shell/Prompter.h"

// The prompter of a run without a window: every box goes to the stream, every
// question is answered Yes except the one about saving settings, and no file
// is chosen.
class HeadlessPrompter : public Prompter {
public:
    explicit HeadlessPrompter(std::ostream& messages) : messages_(messages) {}

    void Show(std::string_view text, MessageIcon icon) override;
    bool Ask(std::string_view question, MessageIcon icon) override;
    std::optional<std::string> ChooseFileToOpen(const FileOpenRequest& request) override;
    std::optional<std::string> ChooseFileToSave(const FileSaveRequest& request) override;

private:
    std::ostream& messages_;
};
