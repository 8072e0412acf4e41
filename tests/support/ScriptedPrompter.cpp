#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

ScriptedPrompter::~ScriptedPrompter() {
    for (const auto& [question, answer] : questions_) {
        ADD_FAILURE() << "question never asked: " << question;
    }
    EXPECT_TRUE(fileChoices_.empty()) << "a scripted file choice was never asked for";
}

void ScriptedPrompter::Show(std::string_view text, MessageIcon icon) {
    shown_.push_back({std::string(text), icon, false});
}

bool ScriptedPrompter::Ask(std::string_view question, MessageIcon icon) {
    shown_.push_back({std::string(question), icon, true});
    if (questions_.empty()) {
        ADD_FAILURE() << "unexpected question: " << question;
        return false;
    }
    auto [expected, answer] = questions_.front();
    questions_.pop_front();
    EXPECT_EQ(expected, question);
    return answer;
}

std::optional<std::string> ScriptedPrompter::ChooseFileToOpen(const FileOpenRequest& request) {
    fileRequests_.push_back(request);
    if (fileChoices_.empty()) {
        ADD_FAILURE() << "unexpected file choice: " << request.title;
        return std::nullopt;
    }
    auto choice = fileChoices_.front();
    fileChoices_.pop_front();
    return choice;
}

void ScriptedPrompter::ExpectQuestion(std::string question, bool answer) {
    questions_.emplace_back(std::move(question), answer);
}

void ScriptedPrompter::ExpectFileChoice(std::optional<std::string> path) {
    fileChoices_.push_back(std::move(path));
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
