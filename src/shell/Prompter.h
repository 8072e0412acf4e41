// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class MessageIcon { None, Information, Warning, Question };

// The answer to a question that can also be cancelled.
enum class Answer { Yes, No, Cancel };

// What a file-open choice shows: its title, one filter and the proposed name.
struct FileOpenRequest {
    std::string title;
    std::string filterName;
    std::string pattern;
    std::string initialName;
    std::string initialFolder;
};

// What a file-save choice shows: its title, one filter, the proposed name and
// the suffix added to a name typed without one.
struct FileSaveRequest {
    std::string title;
    std::string filterName;
    std::string pattern;
    std::string defaultSuffix;
    std::string initialName;
    std::string initialFolder;
};

// One row of the list a question shows: the text the user reads and, beside
// it, the row as a file holds it.
struct QuestionRow {
    std::string text;
    std::string stored;
};

// What a question over a list shows above the list, the list, and below it
// (may be empty).
struct ListQuestion {
    std::string lead;
    std::vector<QuestionRow> rows;
    std::string closing;
};

// Every message box and question the program puts to the user.
class Prompter {
public:
    virtual ~Prompter() = default;

    // A modal box with an OK button.
    virtual void Show(std::string_view text, MessageIcon icon) = 0;

    // A failure whose box does not give the system's reason: the box shows
    // text; withReason is the same failure with that reason, for a prompter
    // that writes to a terminal.
    virtual void ShowFailure(std::string_view text, std::string_view /*withReason*/,
                             MessageIcon icon) {
        Show(text, icon);
    }

    // A Yes/No question; true for Yes.
    virtual bool Ask(std::string_view question, MessageIcon icon) = 0;

    // A Yes/No question over a list, which a window shows as a table with
    // the stored form beside each row; text is the same question as one
    // text, asked by a prompter that shows no table. True for Yes.
    virtual bool AskOverList(std::string_view text, const ListQuestion& /*list*/,
                             MessageIcon icon) {
        return Ask(text, icon);
    }

    // A Yes/No/Cancel question; Escape and the close box cancel.
    virtual Answer AskYesNoCancel(std::string_view question, MessageIcon icon) = 0;

    // The chosen file's full path, or nothing when the user cancels.
    virtual std::optional<std::string> ChooseFileToOpen(const FileOpenRequest& request) = 0;

    // The full path to write, after the user agreed to replace an existing
    // file; nothing when the user cancels.
    virtual std::optional<std::string> ChooseFileToSave(const FileSaveRequest& request) = 0;

    void Inform(std::string_view text) { Show(text, MessageIcon::Information); }
    bool AskYesNo(std::string_view question) { return Ask(question, MessageIcon::Information); }
};
