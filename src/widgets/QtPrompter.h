// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

#include "shell/Prompter.h"

// The program's message boxes and file choices on Qt: the only code that
// opens a QMessageBox or a QFileDialog. A box belongs to the active modal
// dialog, else to the main window; its title is the program's name.
class QtPrompter : public Prompter {
public:
    void SetMainWindow(QWidget* window) { mainWindow_ = window; }

    void Show(std::string_view text, MessageIcon icon) override;
    bool Ask(std::string_view question, MessageIcon icon) override;
    bool AskOverList(std::string_view text, const ListQuestion& list, MessageIcon icon) override;
    Answer AskYesNoCancel(std::string_view question, MessageIcon icon) override;
    std::optional<std::string> ChooseFileToOpen(const FileOpenRequest& request) override;
    std::optional<std::string> ChooseFileToSave(const FileSaveRequest& request) override;

private:
    QWidget* Parent() const;

    QPointer<QWidget> mainWindow_;
};
