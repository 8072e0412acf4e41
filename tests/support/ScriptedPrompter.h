// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "shell/Prompter.h"

// Records every box shown and answers each question from a script. A question
// that was not scripted, or that differs from the script, fails the test.
class ScriptedPrompter : public Prompter {
public:
    struct Shown {
        std::string text;
        MessageIcon icon;
        bool question;
    };

    ~ScriptedPrompter() override;

    void Show(std::string_view text, MessageIcon icon) override;
    bool Ask(std::string_view question, MessageIcon icon) override;
    // Answered as Ask answers the text; the list is kept.
    bool AskOverList(std::string_view text, const ListQuestion& list, MessageIcon icon) override;
    Answer AskYesNoCancel(std::string_view question, MessageIcon icon) override;
    std::optional<std::string> ChooseFileToOpen(const FileOpenRequest& request) override;
    std::optional<std::string> ChooseFileToSave(const FileSaveRequest& request) override;

    // The next question must be this Yes/No one; it is answered Yes or No.
    void ExpectQuestion(std::string_view question, bool answer);
    // The next question must be this Yes/No/Cancel one, answered so.
    void ExpectChoice(std::string_view question, Answer answer);
    // The next file choice is answered with this path, or cancelled.
    void ExpectFileChoice(std::optional<std::string> path);
    // The next file-save choice is answered with this path, or cancelled.
    void ExpectSaveChoice(std::optional<std::string> path);

    // Every box and question, in order.
    const std::vector<Shown>& shown() const { return shown_; }
    // The texts of the boxes that were not questions.
    std::vector<std::string> messages() const;
    // The lists of the questions asked over one, in order.
    const std::vector<ListQuestion>& lists() const { return lists_; }
    const std::vector<FileOpenRequest>& fileRequests() const { return fileRequests_; }
    const std::vector<FileSaveRequest>& saveRequests() const { return saveRequests_; }

private:
    struct Expected {
        std::string question;
        bool cancellable = false;  // a Yes/No/Cancel question
        Answer answer = Answer::No;
    };

    // The next scripted answer, checked against the question asked.
    Answer Next(std::string_view question, bool cancellable);

    std::deque<Expected> questions_;
    std::deque<std::optional<std::string>> fileChoices_;
    std::deque<std::optional<std::string>> saveChoices_;
    std::vector<Shown> shown_;
    std::vector<ListQuestion> lists_;
    std::vector<FileOpenRequest> fileRequests_;
    std::vector<FileSaveRequest> saveRequests_;
};
