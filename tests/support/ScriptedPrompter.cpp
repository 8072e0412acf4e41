// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ScriptedPrompter.h"

#include "support/TestFailure.h"

// Plays the user's part from queues filled beforehand by the Expect methods. Each question or file
// choice is recorded, then takes the front entry of its queue; questions of both kinds share one
// queue, so their relative order is checked too. Mismatches are reported as test failures and the
// call still returns an answer. What is left in a queue at destruction is reported as never asked.
ScriptedPrompter::~ScriptedPrompter() {
    for (const Expected& expected : questions_) {
        ReportTestFailure("question never asked: " + expected.question);
    }
    if (!fileChoices_.empty()) {
        ReportTestFailure("a scripted file choice was never asked for");
    }
    if (!saveChoices_.empty()) {
        ReportTestFailure("a scripted file-save choice was never asked for");
    }
}

void ScriptedPrompter::Show(std::string_view text, MessageIcon icon) {
    shown_.push_back({std::string(text), icon, false});
}

bool ScriptedPrompter::Ask(std::string_view question, MessageIcon icon) {
    shown_.push_back({std::string(question), icon, true});
    // False marks a question without Cancel; No and Cancel both come back as false.
    return Next(question, false) == Answer::Yes;
}

Answer ScriptedPrompter::AskYesNoCancel(std::string_view question, MessageIcon icon) {
    shown_.push_back({std::string(question), icon, true});
    return Next(question, true);
}

Answer ScriptedPrompter::Next(std::string_view question, bool cancellable) {
    if (questions_.empty()) {
        ReportTestFailure("unexpected question: " + std::string(question));
        // With no script to follow, the answer is the one that declines: Cancel where it is
        // offered, No otherwise.
        return cancellable ? Answer::Cancel : Answer::No;
    }
    const Expected expected = questions_.front();
    // The entry is used up even when the text differs, so one wrong question does not hold back
    // the rest of the script. Its scripted answer is still given.
    questions_.pop_front();
    if (expected.question != question) {
        ReportTestFailure("asked \"" + std::string(question) + "\", expected \"" +
                          expected.question + "\"");
    }
    if (expected.cancellable != cancellable) {
        ReportTestFailure("\"" + expected.question + "\" was asked " +
                          (cancellable ? "with" : "without") + " Cancel");
    }
    return expected.answer;
}

bool ScriptedPrompter::AskOverList(std::string_view text, const ListQuestion& list,
                                   MessageIcon icon) {
    // The list is only kept, not checked; the text goes through Ask and so needs an ExpectQuestion
    // entry.
    lists_.push_back(list);
    return Ask(text, icon);
}

std::optional<std::string> ScriptedPrompter::ChooseFileToOpen(const FileOpenRequest& request) {
    fileRequests_.push_back(request);
    if (fileChoices_.empty()) {
        ReportTestFailure("unexpected file choice: " + request.title);
        return std::nullopt;
    }
    // A scripted nullopt is a cancelled choice, which returns the same value as an unscripted one
    // but reports no failure.
    auto choice = fileChoices_.front();
    fileChoices_.pop_front();
    return choice;
}

std::optional<std::string> ScriptedPrompter::ChooseFileToSave(const FileSaveRequest& request) {
    saveRequests_.push_back(request);
    if (saveChoices_.empty()) {
        ReportTestFailure("unexpected file-save choice: " + request.title);
        return std::nullopt;
    }
    auto choice = saveChoices_.front();
    saveChoices_.pop_front();
    return choice;
}

void ScriptedPrompter::ExpectQuestion(std::string_view question, bool answer) {
    questions_.push_back({std::string(question), false, answer ? Answer::Yes : Answer::No});
}

void ScriptedPrompter::ExpectChoice(std::string_view question, Answer answer) {
    questions_.push_back({std::string(question), true, answer});
}

void ScriptedPrompter::ExpectFileChoice(std::optional<std::string> path) {
    fileChoices_.push_back(std::move(path));
}

void ScriptedPrompter::ExpectSaveChoice(std::optional<std::string> path) {
    saveChoices_.push_back(std::move(path));
}

std::vector<std::string> ScriptedPrompter::messages() const {
    std::vector<std::string> texts;
    for (const Shown& entry : shown_) {
        if (!entry.question) {
            texts.push_back(entry.text);
        }
    }
    return texts;
}
